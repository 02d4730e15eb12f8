#include "scores/TopTien.h"

#include <QLocale>

QString ScoreTekst(double score)
{
    // Shortest round-trip form in 'f' notation: 45.0 gives "45", never "45.0" or "4.5e+01".
    return QString::number(score, 'f', QLocale::FloatingPointShortest);
}

QString LijstRegel(int rang, const QString& naam, double score)
{
    const QString rangDeel = QString::number(rang) + (rang < 10 ? QStringLiteral(". ") : QStringLiteral("."));
    const qsizetype vulling = qMax<qsizetype>(0, 25 - naam.size());
    return rangDeel + naam + QString(vulling, u' ') + QStringLiteral("    ") + ScoreTekst(score);
}

bool VoegToe(TopTien& tabel, const QString& naam, double score)
{
    auto& namen = tabel.Namen;
    auto& scores = tabel.Scores;
    // Written as "not greater" so that a NaN never enters either.
    if (!(score > scores[9]))
        return false;

    // Strictly lower: an equal score is placed below all the scores it equals.
    std::size_t p = 0;
    while (p < 9 && !(scores[p] < score))
        ++p;

    for (std::size_t r = 9; r > p; --r) {
        namen[r] = namen[r - 1];
        scores[r] = scores[r - 1];
    }
    namen[p] = naam;
    scores[p] = score;
    return true;
}
