#include "scores/ScoreBestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// What 0x80..0x9F stand for; 0 where the code page leaves the byte undefined.
constexpr char16_t Cp1252Hoog[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte for a code point, or -1 when Windows-1252 has none.
int Cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (Cp1252Hoog[i] != 0 && Cp1252Hoog[i] == c)
            return 0x80 + i;
    return -1;
}

void Meld(const QString& pad, const QString& wat)
{
    std::fprintf(stderr, "zoemvanger: scorebestand %s %s\n",
                 qPrintable(QFileInfo(pad).absoluteFilePath()), qPrintable(wat));
}

bool IsBlanco(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Digits, optionally a full stop and more digits that are all zero: the only scores the game can
// have written. Everything else (sign, exponent, "inf", a real fraction, more than 2^53) is a
// damaged record.
bool LeesScore(QStringView tekst, double& score)
{
    qsizetype punt = tekst.indexOf(u'.');
    const QStringView heel = punt < 0 ? tekst : tekst.left(punt);
    const QStringView breuk = punt < 0 ? QStringView() : tekst.mid(punt + 1);
    if (heel.isEmpty() || heel.size() > 16)
        return false;
    for (QChar c : heel)
        if (c < u'0' || c > u'9')
            return false;
    for (QChar c : breuk)
        if (c != u'0')
            return false;
    const qint64 waarde = heel.toLongLong();
    if (waarde > qint64(MaxScore))
        return false;
    score = double(waarde);
    return true;
}

// One record: optional blanks, a quoted text, a comma, a number, optional blanks.
bool LeesRecord(QStringView regel, QString& naam, double& score)
{
    qsizetype i = 0;
    const qsizetype n = regel.size();
    auto slaBlancoOver = [&] { while (i < n && IsBlanco(regel[i])) ++i; };

    slaBlancoOver();
    if (i >= n || regel[i] != u'"')
        return false;
    const qsizetype slot = regel.indexOf(u'"', i + 1);
    if (slot < 0)
        return false;
    const QStringView ruweNaam = regel.mid(i + 1, slot - i - 1);
    i = slot + 1;
    slaBlancoOver();
    if (i >= n || regel[i] != u',')
        return false;
    ++i;
    slaBlancoOver();
    qsizetype eind = n;
    while (eind > i && IsBlanco(regel[eind - 1]))
        --eind;
    if (!LeesScore(regel.mid(i, eind - i), score))
        return false;
    naam = BewaarbareNaam(ruweNaam.toString());
    return true;
}

} // namespace

QByteArray NaarWindows1252(const QString& tekst)
{
    QByteArray uit;
    uit.reserve(tekst.size());
    for (char32_t c : tekst.toUcs4()) {
        const int b = Cp1252Byte(c);
        uit.append(b < 0 ? '?' : char(b));
    }
    return uit;
}

QString VanWindows1252(const QByteArray& bytes)
{
    QString uit(bytes.size(), Qt::Uninitialized);
    QChar* p = uit.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F)
            *p++ = Cp1252Hoog[u - 0x80] ? QChar(Cp1252Hoog[u - 0x80]) : QChar(u'?');
        else
            *p++ = QChar(char16_t(u));
    }
    return uit;
}

QString BewaarbareNaam(const QString& naam)
{
    QString uit;
    uit.reserve(qMin(naam.size(), MaxNaamLengte));
    for (char32_t c : naam.toUcs4()) {
        if (uit.size() >= MaxNaamLengte)
            break;
        if (c == U'"')
            uit.append(QChar(u'\u201D'));
        else if (c < 0x20 || c == 0x7F || Cp1252Byte(c) < 0)
            uit.append(u'?');
        else
            uit.append(QChar(char16_t(c)));
    }
    return uit;
}

double BewaarbareScore(double score)
{
    if (std::isnan(score) || score < 0)
        return 0;
    if (score > MaxScore)
        return MaxScore;
    return std::floor(score);
}

QByteArray ScoreBestandBytes(const TopTien& tabel)
{
    QByteArray uit;
    for (std::size_t r = 0; r < 10; ++r) {
        uit += '"';
        uit += NaarWindows1252(BewaarbareNaam(tabel.Namen[r]));
        uit += "\",";
        uit += QByteArray::number(qint64(BewaarbareScore(tabel.Scores[r])));
        uit += "\r\n";
    }
    return uit;
}

void LeesScoreBytes(const QByteArray& bytes, bool afgekapt, const QString& bron, TopTien& tabel)
{
    QByteArray inhoud = bytes;
    if (afgekapt) {
        // The cut line may look whole ("…",12 of "…",1234), so it goes, with everything after the
        // last line end.
        const qsizetype eind = qMax(inhoud.lastIndexOf('\n'), inhoud.lastIndexOf('\r'));
        inhoud.truncate(eind + 1);
        Meld(bron, QStringLiteral("is groter dan %1 bytes; alleen het begin is gelezen").arg(MaxLeesGrootte));
    }

    // A hand edit in an editor that saves UTF-8 with a mark; the game itself never writes one.
    const QString tekst = inhoud.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(inhoud.mid(3))
                                                           : VanWindows1252(inhoud);

    int rang = 0;
    int regelNr = 0;
    int beschadigd = 0;
    int eersteBeschadigd = 0;
    bool teVeel = false;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    while (begin < n) {
        // CR LF as the game writes, but also CR or LF alone from other editors.
        qsizetype eind = begin;
        while (eind < n && tekst[eind] != u'\r' && tekst[eind] != u'\n')
            ++eind;
        const QStringView regel = QStringView(tekst).mid(begin, eind - begin);
        begin = eind + ((eind + 1 < n && tekst[eind] == u'\r' && tekst[eind + 1] == u'\n') ? 2 : 1);
        ++regelNr;

        if (regel.trimmed().isEmpty())
            continue;
        if (rang == 10) {
            teVeel = true;
            break;
        }
        QString naam;
        double score = 0;
        if (!LeesRecord(regel, naam, score)) {
            if (beschadigd++ == 0)
                eersteBeschadigd = regelNr;
            continue;
        }
        tabel.Namen[rang] = naam;
        tabel.Scores[rang] = score;
        ++rang;
    }

    if (beschadigd > 0)
        Meld(bron, QStringLiteral("heeft %1 beschadigde regel(s), de eerste is regel %2; "
                                  "die zijn overgeslagen").arg(beschadigd).arg(eersteBeschadigd));
    if (teVeel)
        Meld(bron, QStringLiteral("heeft meer dan tien records; de rest is genegeerd"));
    if (rang == 0)
        Meld(bron, QStringLiteral("bevat geen enkel record; de tabel blijft zoals hij was"));
}

void LeesScoreBestand(const QString& pad, TopTien& tabel)
{
    // A FIFO or device would block or never end, so only a plain file is opened.
    std::error_code fout;
    const auto soort = std::filesystem::status(QFile::encodeName(pad).toStdString(), fout).type();
    if (soort == std::filesystem::file_type::not_found) {
        Meld(pad, QStringLiteral("ontbreekt; de tabel blijft zoals hij was"));
        return;
    }
    if (soort != std::filesystem::file_type::regular) {
        Meld(pad, QStringLiteral("is geen gewoon bestand; de tabel blijft zoals hij was"));
        return;
    }
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly)) {
        Meld(pad, QStringLiteral("is niet leesbaar (%1); de tabel blijft zoals hij was").arg(f.errorString()));
        return;
    }
    QByteArray bytes = f.read(MaxLeesGrootte + 1);
    if (f.error() != QFileDevice::NoError) {
        Meld(pad, QStringLiteral("kon niet gelezen worden (%1); de tabel blijft zoals hij was").arg(f.errorString()));
        return;
    }
    const bool afgekapt = bytes.size() > MaxLeesGrootte;
    if (afgekapt)
        bytes.truncate(MaxLeesGrootte);
    LeesScoreBytes(bytes, afgekapt, pad, tabel);
}

bool BewaarScoreBestand(const QString& pad, const TopTien& tabel)
{
    // QSaveFile writes a new file beside the old one and renames it over the old one on commit,
    // so a failure at any point leaves the old file as it was. The explicit flush matters: in
    // Qt 6.4 commit() ignores a failed final flush (a full disk, QTBUG-75077) and renames a
    // cut-off file into place; a refused flush here stops it.
    QSaveFile f(pad);
    const QByteArray bytes = ScoreBestandBytes(tabel);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush() || !f.commit()) {
        Meld(pad, QStringLiteral("kon niet geschreven worden (%1); het oude bestand blijft staan")
                      .arg(f.errorString()));
        f.cancelWriting();
        return false;
    }
    return true;
}

bool MapNeemtBestandAan(const QString& map)
{
    if (!QFileInfo(map).isDir())
        return false;
    QTemporaryFile proef(map + QStringLiteral("/.zoemvanger-proef-XXXXXX"));
    return proef.open();
}

QString PersoonlijkScoreBestand(const QString& meegeleverdBestand)
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (map.isEmpty() || !QDir().mkpath(map))
        return {};
    const QString eigen = map + QStringLiteral("/scores.dat");
    if (!QFileInfo::exists(eigen) && QFileInfo(meegeleverdBestand).isFile()) {
        if (QFile::copy(meegeleverdBestand, eigen))
            // The copy keeps the shipped file's permissions, which may be read-only.
            QFile::setPermissions(eigen, QFile::permissions(eigen) | QFile::ReadOwner | QFile::WriteOwner);
        else
            Meld(meegeleverdBestand, QStringLiteral("kon niet naar %1 gekopieerd worden").arg(eigen));
    }
    return eigen;
}

QString ScoreBestandPad(const QString& programmaMap)
{
    const QString dataMap = programmaMap + QStringLiteral("/Data");
    const QString meegeleverd = dataMap + QStringLiteral("/scores.dat");
    if (MapNeemtBestandAan(dataMap))
        return meegeleverd;
    const QString eigen = PersoonlijkScoreBestand(meegeleverd);
    if (eigen.isEmpty()) {
        Meld(meegeleverd, QStringLiteral("staat in een map die geen bestand aanneemt en er is geen "
                                         "eigen map voor de gebruiker; de scores worden niet bewaard"));
        return meegeleverd;
    }
    std::fprintf(stderr, "zoemvanger: map %s neemt geen bestand aan; de scores staan in %s\n",
                 qPrintable(QFileInfo(dataMap).absoluteFilePath()), qPrintable(eigen));
    return eigen;
}
