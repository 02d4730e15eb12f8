// The work after every hit: read the top-ten file, insert, write it back safely, read it again and
// refill the ten list lines. Runs in a temporary folder, by default under the system's temp
// folder; give another folder as the first argument to measure that disk instead.
#include "scores/ScoreBestand.h"
#include "scores/TopTien.h"
#include "scores/frmScores.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTemporaryDir map(args.size() > 1 ? args[1] + "/bench_scores-XXXXXX" : QDir::tempPath() + "/bench_scores-XXXXXX");
    if (!map.isValid()) {
        std::fprintf(stderr, "zoemvanger: geen tijdelijke map: %s\n", qPrintable(map.errorString()));
        return 1;
    }
    QDir().mkpath(map.path() + "/Data");
    const QString pad = ScoreBestandPad(map.path());

    // A full table of long-ish names, so every read and write does the whole ten records.
    TopTien begin;
    for (int r = 0; r < 10; ++r) {
        begin.Namen[r] = QStringLiteral("Speler met een naam %1").arg(r + 1);
        begin.Scores[r] = 100 - r;
    }
    BewaarScoreBestand(pad, begin);

    QListWidget lijst;
    TopTien tabel;
    constexpr int Rondes = 2000;
    std::vector<double> ms;
    ms.reserve(Rondes);
    int ingevoegd = 0;
    for (int i = 0; i < Rondes; ++i) {
        // Running scores that climb by one: about every other hit enters the table.
        const double score = 90 + i / 2;
        QElapsedTimer klok;
        klok.start();
        LeesScoreBestand(pad, tabel);
        ingevoegd += VoegToe(tabel, QStringLiteral("vriendje"), score);
        BewaarScoreBestand(pad, tabel);
        LeesScoreBestand(pad, tabel);
        VulScoreLijst(&lijst, tabel);
        ms.push_back(klok.nsecsElapsed() / 1e6);
    }

    std::vector<double> gesorteerd = ms;
    std::sort(gesorteerd.begin(), gesorteerd.end());
    std::printf("update na een treffer, %d keer, in %s\n", Rondes, qPrintable(QFileInfo(pad).absolutePath()));
    std::printf("  mediaan %.3f ms, 99e percentiel %.3f ms, slechtste %.3f ms (doel: onder 5 ms)\n",
                gesorteerd[Rondes / 2], gesorteerd[Rondes * 99 / 100], gesorteerd.back());
    std::printf("  %d keer ingevoegd; rang 1 nu %s met %s\n", ingevoegd, qPrintable(tabel.Namen[0]),
                qPrintable(ScoreTekst(tabel.Scores[0])));
    return 0;
}
