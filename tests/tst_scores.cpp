/*
 * Unit and widget tests for the score code: the layout of one list line, inserting a result into
 * the ten ranks, the byte format of the score file and its code page, reading damaged, missing,
 * odd and random files, keeping the old file when a save fails, falling back to a per-user path,
 * and the look and closing of the frmScores window. Each test runs against a fresh program folder
 * in one temporary directory, rebuilt by init. HOME and the Qt standard paths point into a second
 * temporary directory. Text the code writes to standard error is captured with StderrVanger and
 * matched against expected words.
 */
#include "scores/ScoreBestand.h"
#include "scores/TopTien.h"
#include "scores/frmScores.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Catches what the code under test writes to standard error (fd 2), so a test can check that a
// problem was named, or keep a loop of damaged files from flooding the log. A pipe rather than a
// file, so that a test that limits the file size still sees the whole message; when the pipe is
// full, further output is dropped instead of blocking.
class StderrVanger {
public:
    // Saves the current fd 2 in bewaard, then points fd 2 at the write end of a new pipe; make the
    // object before the code whose output it must catch, and read that output with Tekst.
    StderrVanger()
    {
        // Flushes the C stream first, so text already buffered goes to the old target and not into
        // the pipe.
        std::fflush(stderr);
        bewaard = dup(2);
        int p[2];
        if (pipe(p) != 0)
            qFatal("geen pijp");
        lees = p[0];
        // Asks the kernel for a 1 MiB pipe buffer, so a long message fits before writes start
        // being dropped.
        fcntl(p[1], F_SETPIPE_SZ, 1 << 20);
        // With a non-blocking write end, a write into a full pipe fails at once instead of
        // stalling the test.
        fcntl(p[1], F_SETFL, O_NONBLOCK);
        // A non-blocking read end lets the loop in Tekst stop when the pipe is empty rather than
        // wait for more.
        fcntl(lees, F_SETFL, O_NONBLOCK);
        dup2(p[1], 2);
        // After dup2 only fd 2 holds the write end; once Stop puts the old fd 2 back, the pipe has
        // no writer left, and reads end after the buffered bytes.
        close(p[1]);
    }
    // Restores standard error even if Tekst was never called, so a test that returns early does
    // not leave fd 2 on the pipe.
    ~StderrVanger()
    {
        Stop();
        close(lees);
    }
    // Restores standard error first, then drains everything the pipe holds; a second call finds
    // the pipe empty and returns an empty string.
    QString Tekst()
    {
        Stop();
        QByteArray b;
        char buf[4096];
        ssize_t n;
        while ((n = read(lees, buf, sizeof buf)) > 0)
            b.append(buf, qsizetype(n));
        return QString::fromLocal8Bit(b);
    }

private:
    // Does nothing after the first call, because bewaard is set to -1 once the saved descriptor is
    // put back and closed.
    void Stop()
    {
        if (bewaard < 0)
            return;
        std::fflush(stderr);
        dup2(bewaard, 2);
        close(bewaard);
        bewaard = -1;
    }
    int bewaard = -1;
    int lees = -1;
};

QByteArray Lees(const QString& pad)
{
    QFile f(pad);
    // A file that cannot be opened gives a fixed marker instead of empty bytes, so a comparison
    // with an empty or real expected content fails and shows why.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<onleesbaar>");
}

void Schrijf(const QString& pad, const QByteArray& bytes)
{
    // Creates missing parent folders first, so tests can write below a Data folder that was
    // removed.
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    // A failed QVERIFY here returns from this helper only; the failure is still recorded for the
    // running test.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Builds one record as the file holds it: the name in double quotes, a comma, the score text and
// CRLF; Rec("a", "50") gives 8 bytes.
QByteArray Rec(const QByteArray& naam, const QByteArray& score)
{
    return "\"" + naam + "\"," + score + "\r\n";
}

// The record for an empty rank, an empty quoted name with score 0, repeated aantal times; pads
// expected files to ten records.
QByteArray LegeRecords(int aantal)
{
    QByteArray b;
    for (int i = 0; i < aantal; ++i)
        b += Rec("", "0");
    return b;
}

// Renders all ten ranks as name=score joined by " | ", so two tables compare as one string and a
// mismatch prints every rank.
QString Beschrijf(const TopTien& t)
{
    QStringList d;
    for (std::size_t r = 0; r < 10; ++r)
        d << t.Namen[r] + "=" + ScoreTekst(t.Scores[r]);
    return d.join(" | ");
}

// "naam=score" per rank from rank 1; the ranks not named come from `rest`.
TopTien Tabel(const QStringList& eerste, const TopTien& rest = TopTien())
{
    // Ranks past the end of eerste keep what rest holds; callers pass at most ten entries, since
    // each one indexes Namen and Scores directly.
    TopTien t = rest;
    for (int i = 0; i < eerste.size(); ++i) {
        // Splits on the last '=', so the name part may itself contain '='; "a=b=5" gives name
        // "a=b" and score 5.
        const qsizetype is = eerste[i].lastIndexOf('=');
        t.Namen[i] = eerste[i].left(is);
        t.Scores[i] = eerste[i].mid(is + 1).toDouble();
    }
    return t;
}

// What a main window that has already read a file holds: every rank filled, so a test sees
// exactly which ranks a read touched.
TopTien Vorige()
{
    // Rank r+1 gets name "oud" plus the rank and score 100 - 10·r, so rank 1 holds 100 and rank 10
    // holds 10.
    TopTien t;
    for (int r = 0; r < 10; ++r) {
        t.Namen[r] = QStringLiteral("oud%1").arg(r + 1);
        t.Scores[r] = 100 - 10 * r;
    }
    return t;
}

// Root can write into folders without write permission, so tests that need a read-only folder skip
// when this is true.
bool IsRoot()
{
    return geteuid() == 0;
}

} // namespace

// Holds two temporary folders for the whole run: thuis serves as HOME and holds the per-user data
// location, map holds the program folder whose Data subfolder carries the shipped score file.
class TstScores : public QObject {
    Q_OBJECT

    QTemporaryDir thuis;
    QTemporaryDir map;
    // The program folder passed to ScoreBestandPad and frmScores; init empties and recreates it
    // before each test.
    QString Programma() const { return map.path() + "/prog"; }
    // The score file inside the program folder, which most tests read and write.
    QString Bestand() const { return Programma() + "/Data/scores.dat"; }

private slots:
    void initTestCase();
    void init();

    void lijstRegel_data();
    void lijstRegel();
    void voegToe_data();
    void voegToe();

    void updateNaTreffer_data();
    void updateNaTreffer();
    void eersteTrefferInLegeTabel();
    void bestandVanDrieRecords();
    void codeTabel_data();
    void codeTabel();
    void namenDieHetBestandNietBreken_data();
    void namenDieHetBestandNietBreken();
    void scoresDieHetBestandNietBreken_data();
    void scoresDieHetBestandNietBreken();

    void beschadigdBestand_data();
    void beschadigdBestand();
    void bestandDatErNietIs_data();
    void bestandDatErNietIs();
    void fifoHangtNiet();
    void mislukteBewaringLaatOudBestand_data();
    void mislukteBewaringLaatOudBestand();
    void volleSchijfLaatOudBestand();
    void willekeurigeBestanden();

    void padInSchrijfbareProgrammaMap();
    void padValtTerugOpGebruikersMap_data();
    void padValtTerugOpGebruikersMap();
    void alleenLeesbareDataMap();
    void gebruikersBestandWordtEenmaalGevuld();

    void vensterVorm();
    void vensterToontTienRegels_data();
    void vensterToontTienRegels();
    void lijstInEigenKleurenEnOnbedienbaar();
    void sluitenVerwijdertVenster_data();
    void sluitenVerwijdertVenster();
    void modaalVensterSluitMetEnter();
};

// Runs once before all tests; after it, AppDataLocation lookups resolve inside thuis, which
// padValtTerugOpGebruikersMap checks.
void TstScores::initTestCase()
{
    QVERIFY(thuis.isValid());
    QVERIFY(map.isValid());
    // The per-user file lives under $HOME; keep it inside the test's own folder.
    qputenv("HOME", QFile::encodeName(thuis.path()));
    // Test mode gives QStandardPaths separate test locations, keeping lookups away from the user's
    // real data folders.
    QStandardPaths::setTestModeEnabled(true);
    // The application name is part of the AppDataLocation path, so it picks the per-user folder
    // the fallback tests expect.
    QCoreApplication::setApplicationName("zoemvanger-test");
}

// Runs before every test: removes the program folder and the per-user data folder, then recreates
// an empty Data folder, so each test starts with no score file anywhere.
void TstScores::init()
{
    QDir(Programma()).removeRecursively();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QVERIFY(QDir().mkpath(Programma() + "/Data"));
}

void TstScores::lijstRegel_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("regel");

    // The four blanks that, in every row, follow the name field before the score.
    const QString b4 = "    ";
    // "3. " is three characters and the name eight, so 17 blanks fill the field to 28; with b4 the
    // score starts in column 33 and the line is 34 characters long.
    QTest::newRow("rang 3 vriendje 45, 34 tekens")
        << 3 << "vriendje" << 45.0 << "3. vriendje" + QString(17, ' ') + b4 + "45";
    QTest::newRow("lege rang 7, 33 tekens") << 7 << "" << 0.0 << "7. " + QString(25, ' ') + b4 + "0";
    // A two-digit rank takes the place of the blank, so "10." still fills three characters and the
    // name field stays aligned.
    QTest::newRow("rang 10 zonder blanco na de punt")
        << 10 << "Anna" << 12.0 << "10.Anna" + QString(21, ' ') + b4 + "12";
    QTest::newRow("rang 1") << 1 << "Bas" << 5.0 << "1. Bas" + QString(22, ' ') + b4 + "5";
    // The name field is 25 characters wide; a name of that length or longer gets no padding, and a
    // longer one pushes the score right, as the next row shows.
    QTest::newRow("naam van 25 tekens: geen vulling")
        << 2 << QString(25, 'x') << 9.0 << "2. " + QString(25, 'x') + b4 + "9";
    QTest::newRow("naam langer dan 25: geen vulling")
        << 4 << QString(31, 'y') << 7.0 << "4. " + QString(31, 'y') + b4 + "7";
    // The score has no thousands separators, and the 22 blanks show that ë counts as one
    // character.
    QTest::newRow("groot getal zonder scheiding") << 5 << "Zoë" << 1234567.0
                                                 << "5. Zoë" + QString(22, ' ') + b4 + "1234567";
}

void TstScores::lijstRegel()
{
    QFETCH(int, rang);
    QFETCH(QString, naam);
    QFETCH(double, score);
    QFETCH(QString, regel);
    const QString r = LijstRegel(rang, naam, score);
    QCOMPARE(r, regel);
    // The column check holds only when the name fits the 25-character field; longer names shift
    // the score.
    if (naam.size() <= 25)
        QCOMPARE(r.size(), 32 + ScoreTekst(score).size()); // the score starts in column 33
}

void TstScores::voegToe_data()
{
    QTest::addColumn<QStringList>("voor");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<double>("score");
    QTest::addColumn<bool>("ingevoegd");
    QTest::addColumn<QStringList>("na");

    QTest::newRow("lege tabel, eerste treffer") << QStringList{} << "vriendje" << 2.0 << true
                                               << QStringList{"vriendje=2"};
    // An equal score goes below the existing equal ones: the new 40 lands at rank 4, after b and
    // c, and d moves to rank 5.
    QTest::newRow("gelijk aan tweede en derde: onder hen")
        << QStringList{"a=50", "b=40", "c=40", "d=20"} << "nieuw" << 40.0 << true
        << QStringList{"a=50", "b=40", "c=40", "nieuw=40", "d=20"};
    // A full table whose tenth score is 30, used for the boundary rows below.
    const QStringList vol{"a=100", "b=90", "c=80", "d=70", "e=60", "f=50", "g=40", "h=35", "i=32", "j=30"};
    // Equal to the tenth does not push it out, so VoegToe returns false and the table is
    // unchanged.
    QTest::newRow("gelijk aan tiende: niets") << vol << "nieuw" << 30.0 << false << vol;
    QTest::newRow("lager dan tiende: niets") << vol << "nieuw" << 3.0 << false << vol;
    QTest::newRow("net boven tiende: tiende vervangen")
        << vol << "nieuw" << 31.0 << true
        << QStringList{"a=100", "b=90", "c=80", "d=70", "e=60", "f=50", "g=40", "h=35", "i=32", "nieuw=31"};
    QTest::newRow("nieuwe topscore: alles schuift, oude tiende weg")
        << vol << "nieuw" << 101.0 << true
        << QStringList{"nieuw=101", "a=100", "b=90", "c=80", "d=70", "e=60", "f=50", "g=40", "h=35", "i=32"};
    // A score of 0 is not inserted even when ranks are free.
    QTest::newRow("nul op lege tabel: niets") << QStringList{} << "x" << 0.0 << false << QStringList{};
    // NaN compares false with every score; the test expects it rejected rather than placed
    // anywhere.
    QTest::newRow("NaN: niets") << vol << "x" << std::nan("") << false << vol;
}

void TstScores::voegToe()
{
    QFETCH(QStringList, voor);
    QFETCH(QString, naam);
    QFETCH(double, score);
    QFETCH(bool, ingevoegd);
    QFETCH(QStringList, na);
    // Starts from a default TopTien with the given ranks filled, then checks both the return value
    // and the whole table after the insert.
    TopTien t = Tabel(voor);
    QCOMPARE(VoegToe(t, naam, score), ingevoegd);
    QCOMPARE(Beschrijf(t), Beschrijf(Tabel(na)));
}

// The whole road of one hit through the disk: read, insert, write, read.
void TstScores::updateNaTreffer_data()
{
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<double>("score");
    QTest::addColumn<QByteArray>("daarna");

    // Ten records, so the file is full before the hit.
    const QByteArray vol = Rec("a", "100") + Rec("b", "90") + Rec("c", "80") + Rec("d", "70") + Rec("e", "60")
                           + Rec("f", "50") + Rec("g", "40") + Rec("h", "35") + Rec("i", "32") + Rec("j", "30");
    // A score equal to the tenth changes nothing, so the rewritten file must match the old bytes
    // exactly.
    QTest::newRow("gelijk aan tiende: byte voor byte hetzelfde") << vol << 30.0 << vol;
    // Six empty records pad the file to ten; after the hit one empty record drops off the end,
    // leaving five.
    QTest::newRow("50 40 40 20 en dan 40")
        << Rec("a", "50") + Rec("b", "40") + Rec("c", "40") + Rec("d", "20") + LegeRecords(6) << 40.0
        << Rec("a", "50") + Rec("b", "40") + Rec("c", "40") + Rec("vriendje", "40") + Rec("d", "20")
               + LegeRecords(5);
    QTest::newRow("topscore")
        << vol << 150.0
        << Rec("vriendje", "150") + Rec("a", "100") + Rec("b", "90") + Rec("c", "80") + Rec("d", "70")
               + Rec("e", "60") + Rec("f", "50") + Rec("g", "40") + Rec("h", "35") + Rec("i", "32");
}

void TstScores::updateNaTreffer()
{
    QFETCH(QByteArray, bestand);
    QFETCH(double, score);
    QFETCH(QByteArray, daarna);
    // Writes the starting bytes, reads them into a default table, inserts "vriendje" and saves
    // over the same file.
    Schrijf(Bestand(), bestand);
    TopTien t;
    LeesScoreBestand(Bestand(), t);
    VoegToe(t, "vriendje", score);
    QVERIFY(BewaarScoreBestand(Bestand(), t));
    // The second read only has to leave the file alone: the bytes compared below are those
    // BewaarScoreBestand wrote.
    LeesScoreBestand(Bestand(), t);
    QCOMPARE(Lees(Bestand()), daarna);
}

void TstScores::eersteTrefferInLegeTabel()
{
    TopTien t;
    QVERIFY(VoegToe(t, "vriendje", 2));
    QVERIFY(BewaarScoreBestand(Bestand(), t));
    // Unused ranks are still written, each as an empty quoted name with 0, so the file holds ten
    // records.
    QCOMPARE(Lees(Bestand()), QByteArray("\"vriendje\",2\r\n") + QByteArray("\"\",0\r\n").repeated(9));
}

void TstScores::bestandVanDrieRecords()
{
    Schrijf(Bestand(), Rec("a", "9") + Rec("b", "8") + Rec("c", "7"));

    TopTien eerder = Vorige();
    // Reading into a table with every rank filled changes ranks 1 to 3 and leaves ranks 4 to 10 as
    // Vorige set them.
    LeesScoreBestand(Bestand(), eerder);
    QCOMPARE(Beschrijf(eerder), Beschrijf(Tabel({"a=9", "b=8", "c=7"}, Vorige())));

    TopTien nieuw;
    // Reading into a default table leaves ranks 4 to 10 at their defaults.
    LeesScoreBestand(Bestand(), nieuw);
    QCOMPARE(Beschrijf(nieuw), Beschrijf(Tabel({"a=9", "b=8", "c=7"})));

    QVERIFY(BewaarScoreBestand(Bestand(), nieuw));
    // Saving pads the file back to ten records with seven empty ones.
    QCOMPARE(Lees(Bestand()), Rec("a", "9") + Rec("b", "8") + Rec("c", "7") + LegeRecords(7));
}

void TstScores::codeTabel_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("e accent aigu") << "é" << QByteArray("\xE9");
    QTest::newRow("euro") << "€" << QByteArray("\x80");
    QTest::newRow("hoog deel") << QString::fromUtf8("‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
                               << QByteArray("\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"
                                             "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F");
    QTest::newRow("Latijn-1") << QString::fromUtf8("\u00A0¡ÿÀß") << QByteArray("\xA0\xA1\xFF\xC0\xDF");
    QTest::newRow("Zoë en Chloé") << "Zoë en Chloé" << QByteArray("Zo\xEB en Chlo\xE9");
}

void TstScores::codeTabel()
{
    QFETCH(QString, naam);
    QFETCH(QByteArray, bytes);
    // The conversion must work both ways for every row: string to bytes, and bytes back to the
    // same string.
    QCOMPARE(NaarWindows1252(naam), bytes);
    QCOMPARE(VanWindows1252(bytes), naam);

    TopTien t;
    VoegToe(t, naam, 7);
    QVERIFY(BewaarScoreBestand(Bestand(), t));
    // The name is on disk as the converted bytes, not as UTF-8.
    QVERIFY(Lees(Bestand()).startsWith(Rec(bytes, "7")));
    TopTien terug;
    LeesScoreBestand(Bestand(), terug);
    // Reading the file converts the bytes back to the original name.
    QCOMPARE(terug.Namen[0], naam);
}

void TstScores::namenDieHetBestandNietBreken_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("opSchijf");
    QTest::addColumn<QString>("terug");

    QTest::newRow("aanhalingsteken") << "Kees \"de Snelle\"" << QByteArray("Kees \x94" "de Snelle\x94")
                                     << QString::fromUtf8("Kees ”de Snelle”");
    QTest::newRow("alleen een aanhalingsteken") << "\"" << QByteArray("\x94") << QString::fromUtf8("”");
    QTest::newRow("regeleinde en tab") << "a\r\nb\tc" << QByteArray("a??b?c") << "a??b?c";
    QTest::newRow("NUL en DEL") << QString::fromUtf8("a\0b\x7F", 4) << QByteArray("a?b?") << "a?b?";
    QTest::newRow("C1-besturingsteken") << QString(QChar(0x85)) << QByteArray("?") << "?";
    QTest::newRow("buiten de codetabel") << QString::fromUtf8("Ωmega 日本") << QByteArray("?mega ??") << "?mega ??";
    QTest::newRow("emoji is een teken") << QString::fromUtf8("a😀b") << QByteArray("a?b") << "a?b";
    QTest::newRow("losse surrogaat") << QString(QChar(0xD800)) + "x" << QByteArray("?x") << "?x";
    // A name of 1000 characters is cut to MaxNaamLengte, both on disk and when read back.
    QTest::newRow("heel lange naam ingekort")
        << QString(1000, 'n') << QByteArray(MaxNaamLengte, 'n') << QString(MaxNaamLengte, 'n');
}

void TstScores::namenDieHetBestandNietBreken()
{
    QFETCH(QString, naam);
    QFETCH(QByteArray, opSchijf);
    QFETCH(QString, terug);

    // The odd name goes in rank 1 with a plain name after it, so the test also sees that it does
    // not spill into the next record.
    TopTien t;
    t.Namen[0] = naam;
    t.Scores[0] = 3;
    t.Namen[1] = "daarna";
    t.Scores[1] = 2;
    QVERIFY(BewaarScoreBestand(Bestand(), t));
    const QByteArray bytes = Lees(Bestand());
    QCOMPARE(bytes, Rec(opSchijf, "3") + Rec("daarna", "2") + LegeRecords(8));

    // A name written by BewaarScoreBestand must read back with nothing printed to standard error.
    StderrVanger fouten;
    TopTien gelezen;
    LeesScoreBestand(Bestand(), gelezen);
    QCOMPARE(fouten.Tekst(), QString());
    QCOMPARE(gelezen.Namen[0], terug);
    QCOMPARE(gelezen.Namen[1], QStringLiteral("daarna"));
    // BewaarbareNaam must give, without the disk, the same name that a save followed by a read
    // gives.
    QCOMPARE(BewaarbareNaam(naam), terug);
}

void TstScores::scoresDieHetBestandNietBreken_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QByteArray>("opSchijf");

    QTest::newRow("heel getal") << 45.0 << QByteArray("45");
    QTest::newRow("nul") << 0.0 << QByteArray("0");
    // The fraction is dropped in the file: 4.7 is written as 4.
    QTest::newRow("breuk naar beneden") << 4.7 << QByteArray("4");
    // Negative scores and NaN are written as 0.
    QTest::newRow("negatief") << -3.0 << QByteArray("0");
    QTest::newRow("NaN") << std::nan("") << QByteArray("0");
    // Infinity is written as the largest storable score, the same text as MaxScore.
    QTest::newRow("oneindig") << HUGE_VAL << QByteArray("9007199254740992");
    QTest::newRow("2^53") << MaxScore << QByteArray("9007199254740992");
}

// The game stores whole numbers only; should anything else reach the table, the file still holds
// a record that reads back.
void TstScores::scoresDieHetBestandNietBreken()
{
    QFETCH(double, score);
    QFETCH(QByteArray, opSchijf);
    TopTien t;
    t.Namen[0] = "x";
    t.Scores[0] = score;
    QVERIFY(BewaarScoreBestand(Bestand(), t));
    QVERIFY(Lees(Bestand()).startsWith(Rec("x", opSchijf)));
    // Starts the read from a filled table, so an unread rank 1 would show as oud1's 100 instead of
    // passing by chance.
    TopTien terug = Vorige();
    LeesScoreBestand(Bestand(), terug);
    // Compares through ScoreTekst, so the value read back must print as exactly the bytes on disk.
    QCOMPARE(ScoreTekst(terug.Scores[0]), QString::fromLatin1(opSchijf));
}

void TstScores::beschadigdBestand_data()
{
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QStringList>("verwacht"); // the ranks the read filled; the rest keep Vorige()
    QTest::addColumn<QString>("melding");      // "" when nothing may be reported

    // Two good records, a with 50 and b with 40, placed around the damaged lines.
    const QByteArray a = Rec("a", "50"), b = Rec("b", "40");
    // An empty file fills no rank and is reported as holding no record.
    QTest::newRow("leeg bestand") << QByteArray() << QStringList{} << "geen enkel record";
    // Empty lines and lines of blanks are skipped without a message.
    QTest::newRow("lege regels tellen niet")
        << "\r\n" + a + "\r\n  \r\n" + b + "\r\n" << QStringList{"a=50", "b=40"} << "";
    QTest::newRow("alleen CR") << QByteArray("\"a\",50\r\"b\",40\r") << QStringList{"a=50", "b=40"} << "";
    QTest::newRow("alleen LF") << QByteArray("\"a\",50\n\"b\",40\n") << QStringList{"a=50", "b=40"} << "";
    QTest::newRow("laatste regel zonder einde") << a + "\"b\",40" << QStringList{"a=50", "b=40"} << "";
    QTest::newRow("blanco's rond de velden")
        << QByteArray("  \"a\" , 50 \r\n\t\"b\",\t40\t\r\n") << QStringList{"a=50", "b=40"} << "";
    // A decimal point followed only by zeros, or by nothing, still counts as a whole number.
    QTest::newRow("punt met nullen") << Rec("a", "50.00") + Rec("b", "40.") << QStringList{"a=50", "b=40"} << "";
    QTest::newRow("besturingsteken in naam") << Rec("a\x01" "b", "5") << QStringList{"a?b=5"} << "";
    // A file that starts with the UTF-8 byte order mark is read as UTF-8, so the name comes back
    // as Zoë.
    QTest::newRow("UTF-8 met merkteken")
        << "\xEF\xBB\xBF" + Rec("Zo\xC3\xAB", "7") << QStringList{"Zoë=7"} << "";

    // A damaged line takes no rank: the good records below it move up and keep their order.
    const QStringList ab{"a=50", "b=40"};
    // The message when more than one line is damaged: it counts them and names the first.
    const QString kapot = "2 beschadigde regel(s), de eerste is regel 2";
    QTest::newRow("geen slot-aanhalingsteken") << a + "\"x,30\r\n" + b << ab << "regel 2";
    QTest::newRow("geen begin-aanhalingsteken") << a + "x\",30\r\n" + b << ab << "regel 2";
    QTest::newRow("geen komma") << a + "\"x\" 30\r\n" + b << ab << "regel 2";
    QTest::newRow("geen getal") << a + "\"x\",\r\n" + b << ab << "regel 2";
    QTest::newRow("tekst als getal") << a + Rec("x", "abc") + b << ab << "regel 2";
    QTest::newRow("getal met rommel erna") << a + Rec("x", "30 x") + b << ab << "regel 2";
    QTest::newRow("negatief") << a + Rec("x", "-30") + b << ab << "regel 2";
    QTest::newRow("plusteken") << a + Rec("x", "+30") + b << ab << "regel 2";
    QTest::newRow("echte breuk") << a + Rec("x", "30.5") + b << ab << "regel 2";
    QTest::newRow("exponent") << a + Rec("x", "3E+1") + b << ab << "regel 2";
    QTest::newRow("inf en nan") << a + Rec("x", "inf") + Rec("y", "nan") + b << ab << kapot;
    // One above the largest storable score is rejected, as is any number of seventeen digits.
    QTest::newRow("meer dan 2^53") << a + Rec("x", "9007199254740993") + b << ab << "regel 2";
    QTest::newRow("zeventien cijfers") << a + Rec("x", "10000000000000000") + b << ab << "regel 2";
    QTest::newRow("aanhalingsteken in naam") << a + Rec("x\"y", "30") + b << ab << "regel 2";
    // Text after the score on the same line makes the whole line damaged.
    QTest::newRow("twee records op een regel") << a + "\"x\",1\"y\",2\r\n" + b << ab << "regel 2";
    QTest::newRow("alles beschadigd") << QByteArray("zomaar wat\r\ntekst\r\n") << QStringList{}
                                      << "geen enkel record";

    // Twelve records, r1 to r12, with scores 99 down to 88; only the first ten fit, and the
    // surplus is reported.
    QByteArray twaalf;
    for (int i = 1; i <= 12; ++i)
        twaalf += Rec("r" + QByteArray::number(i), QByteArray::number(100 - i));
    QTest::newRow("meer dan tien records")
        << twaalf
        << QStringList{"r1=99", "r2=98", "r3=97", "r4=96", "r5=95", "r6=94", "r7=93", "r8=92", "r9=91", "r10=90"}
        << "meer dan tien records";

    QByteArray binair;
    // Each round adds seven bytes ending in ",9", and a line end follows rounds 0, 7, 14 and so
    // on, giving long lines of binary data that never form a record.
    for (int i = 0; i < 2000; ++i)
        binair += QByteArray("\x00\x01\x02\xFF\xFE,9", 7) + (i % 7 ? "" : "\n");
    QTest::newRow("binair") << binair << QStringList{} << "geen enkel record";

    // The 70000-byte line pushes b past the first 65536 bytes; only the part before the limit is
    // read, and the size is reported.
    QTest::newRow("groot bestand: alleen het begin")
        << a + QByteArray(70000, 'x') + "\r\n" + b << QStringList{"a=50"} << "groter dan 65536 bytes";
    // The 64 KiB end falls inside the number: "b",1234 would read as 12 if the cut line stayed.
    QByteArray afgekapt = a + QByteArray(65536 - a.size() - 2 - 6, '#') + "\r\n" + Rec("b", "1234");
    // a is 8 bytes, the filler 65520 and the CRLF 2, so "b",1234 starts at offset 65530 and the
    // first 65536 bytes end right after "b",12; the reader must drop that cut line instead of
    // storing b with 12.
    QCOMPARE(afgekapt.indexOf("\"b\",12") + 6, 65536);
    QTest::newRow("grens van 64 KiB midden in een getal") << afgekapt << QStringList{"a=50"} << "groter dan";
}

void TstScores::beschadigdBestand()
{
    QFETCH(QByteArray, bestand);
    QFETCH(QStringList, verwacht);
    QFETCH(QString, melding);
    // Writes the damaged file, then reads it into a filled table while standard error is captured.
    Schrijf(Bestand(), bestand);

    StderrVanger fouten;
    TopTien t = Vorige();
    LeesScoreBestand(Bestand(), t);
    const QString gemeld = fouten.Tekst();

    // Tabel lays verwacht over Vorige, so the expected table equals the starting one outside the
    // ranks the read filled.
    QCOMPARE(Beschrijf(t), Beschrijf(Tabel(verwacht, Vorige())));
    if (melding.isEmpty()) {
        QCOMPARE(gemeld, QString());
    } else {
        QVERIFY2(gemeld.contains(melding), qPrintable(gemeld));
        // Every message starts with the program name, the word "scorebestand" and the absolute
        // path of the file.
        QVERIFY2(gemeld.startsWith("zoemvanger: scorebestand " + QFileInfo(Bestand()).absoluteFilePath()),
                 qPrintable(gemeld));
    }
}

void TstScores::bestandDatErNietIs_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("melding");
    // Each row is a path below the program folder; a missing Data folder is reported the same way
    // as a missing file.
    QTest::newRow("geen bestand") << "/Data/scores.dat" << "ontbreekt";
    QTest::newRow("geen Data-map") << "/GeenData/scores.dat" << "ontbreekt";
    // Points the reader at the Data folder itself.
    QTest::newRow("map in plaats van bestand") << "/Data" << "geen gewoon bestand";
}

void TstScores::bestandDatErNietIs()
{
    QFETCH(QString, pad);
    QFETCH(QString, melding);
    // The table must stay as Vorige filled it, and the message must name the absolute path and the
    // reason.
    const QString volledig = Programma() + pad;
    StderrVanger fouten;
    TopTien t = Vorige();
    LeesScoreBestand(volledig, t);
    const QString gemeld = fouten.Tekst();
    QCOMPARE(Beschrijf(t), Beschrijf(Vorige()));
    QVERIFY2(gemeld.contains(QFileInfo(volledig).absoluteFilePath()), qPrintable(gemeld));
    QVERIFY2(gemeld.contains(melding), qPrintable(gemeld));
}

void TstScores::fifoHangtNiet()
{
    // Opening a FIFO with no writer would block forever.
    QVERIFY(mkfifo(QFile::encodeName(Bestand()).constData(), 0600) == 0);
    StderrVanger fouten;
    TopTien t = Vorige();
    LeesScoreBestand(Bestand(), t);
    // A FIFO is reported as not a plain file, and no rank changes.
    QVERIFY(fouten.Tekst().contains("geen gewoon bestand"));
    QCOMPARE(Beschrijf(t), Beschrijf(Vorige()));
}

void TstScores::mislukteBewaringLaatOudBestand_data()
{
    QTest::addColumn<QString>("soort");
    QTest::newRow("Data is een bestand") << "Data-bestand";
    QTest::newRow("map in plaats van het bestand") << "map";
    QTest::newRow("alleen-lezen Data-map") << "alleen-lezen";
}

void TstScores::mislukteBewaringLaatOudBestand()
{
    QFETCH(QString, soort);
    // A full ten-record file whose bytes must survive the failed save.
    const QByteArray oud = Rec("oud", "9") + LegeRecords(9);
    QString pad = Bestand();
    QString teBewaren; // what must be unchanged afterwards
    // Blocks the save in one of three ways; pad is always the normal file path, while teBewaren is
    // the file whose bytes are checked afterwards.
    if (soort == "Data-bestand") {
        QDir(Programma() + "/Data").removeRecursively();
        Schrijf(Programma() + "/Data", oud);
        // Data is a plain file here, so no score file can be created below it.
        teBewaren = Programma() + "/Data";
    } else if (soort == "map") {
        // The score file path is a folder with a file inside, so nothing can replace it.
        QVERIFY(QDir().mkpath(Bestand()));
        Schrijf(Bestand() + "/binnen", oud);
        teBewaren = Bestand() + "/binnen";
    } else {
        if (IsRoot())
            QSKIP("root schrijft ook in een map zonder schrijfrecht; volleSchijfLaatOudBestand dekt dit geval");
        Schrijf(Bestand(), oud);
        // Removes write permission from Data, so no new file can be made next to the old one.
        QFile::setPermissions(Programma() + "/Data", QFile::ReadOwner | QFile::ExeOwner);
        teBewaren = Bestand();
    }

    StderrVanger fouten;
    const bool gelukt = BewaarScoreBestand(pad, Tabel({"nieuw=5"}));
    const QString gemeld = fouten.Tekst();
    // Restores write permission before any check, so a failed check cannot leave a folder that
    // init cannot empty.
    QFile::setPermissions(Programma() + "/Data", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The save must report failure, leave the old bytes unchanged, and say so on standard error
    // after the usual prefix and path.
    QVERIFY(!gelukt);
    QCOMPARE(Lees(teBewaren), oud);
    QVERIFY2(gemeld.startsWith("zoemvanger: scorebestand " + QFileInfo(pad).absoluteFilePath()), qPrintable(gemeld));
    QVERIFY2(gemeld.contains("het oude bestand blijft staan"), qPrintable(gemeld));
}

// A full disk, made with the file-size limit so that it works for root as well: the write fails
// half-way and the old file must be whole, with no half-written neighbour left behind.
void TstScores::volleSchijfLaatOudBestand()
{
    const QByteArray oud = Rec("oud", "9") + LegeRecords(9);
    Schrijf(Bestand(), oud);

    StderrVanger fouten;
    // Keeps the current file-size limit so it can be put back right after the save.
    rlimit vroeger{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &vroeger), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    auto vorigeAfhandeling = std::signal(SIGXFSZ, SIG_IGN);
    rlimit krap = vroeger;
    // 20 bytes is less than a ten-record file: "nieuw" with 5 takes 11 bytes and nine empty
    // records 54, so the 65-byte write fails part-way.
    krap.rlim_cur = 20;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &krap), 0);
    const bool gelukt = BewaarScoreBestand(Bestand(), Tabel({"nieuw=5"}));
    // The old limit and signal handling come back before any check can return early.
    setrlimit(RLIMIT_FSIZE, &vroeger);
    std::signal(SIGXFSZ, vorigeAfhandeling);
    const QString gemeld = fouten.Tekst();

    QVERIFY(!gelukt);
    QCOMPARE(Lees(Bestand()), oud);
    // Only scores.dat may remain in Data, hidden files included, so no part-written file is left
    // beside it.
    QCOMPARE(QDir(Programma() + "/Data").entryList(QDir::Files | QDir::Hidden), QStringList{"scores.dat"});
    QVERIFY2(gemeld.contains("het oude bestand blijft staan"), qPrintable(gemeld));
}

// Random and mutated files: the reader never crashes or hangs, leaves only storable values in the
// table, and what it leaves writes and reads back unchanged.
void TstScores::willekeurigeBestanden()
{
    // A fixed seed makes every run produce the same 3000 files, so a failing round can be
    // repeated.
    QRandomGenerator rng(20240611);
    // The length 31 is given because the bytes contain a NUL, which would end a plain C string;
    // the set mixes record punctuation, digits, blanks and a few high bytes.
    const QByteArray bijzonder("\"\",,\r\n\r\n0123456789.-eE \t\x00\x94\x81\xE9\xFF", 31);
    // Makes names of 0 to 29 characters from a set with quotes, line ends, a tab, a comma, a NUL,
    // a C1 control, characters outside the code page and an emoji.
    auto willekeurigeNaam = [&] {
        static const QString tekens = QString::fromUtf8("abcXYZ é€\"\t\r\n,日😀") + QChar(0) + QChar(0x85);
        QString n;
        const int lengte = rng.bounded(0, 30);
        for (int i = 0; i < lengte; ++i)
            n += tekens[rng.bounded(tekens.size())];
        return n;
    };
    // Builds the table the read goes into; its names pass through BewaarbareNaam, so any rank a
    // read leaves alone already meets the checks below.
    auto willekeurigeTabel = [&] {
        TopTien t;
        for (int r = 0; r < 10; ++r) {
            t.Namen[r] = BewaarbareNaam(willekeurigeNaam());
            t.Scores[r] = rng.bounded(0, 1000);
        }
        return t;
    };

    const QString pad = Bestand();
    // Captures the many messages about damaged files and throws them away; once the pipe is full,
    // further messages are dropped.
    StderrVanger stil;
    for (int ronde = 0; ronde < 3000; ++ronde) {
        QByteArray b;
        // Rounds ending in 0 to 2 make random bytes, 3 to 8 make mutated valid files, and 9 makes
        // a large file near the 64 KiB limit.
        const int soort = ronde % 10;
        if (soort < 3) {
            const int lengte = rng.bounded(0, 400);
            // Each byte is, with even odds, one of the special bytes or any byte value.
            for (int i = 0; i < lengte; ++i)
                b += rng.bounded(2) ? bijzonder[rng.bounded(bijzonder.size())] : char(rng.bounded(256));
        } else if (soort < 9) {
            TopTien bron = willekeurigeTabel();
            for (int r = 0; r < 10; ++r) {
                bron.Namen[r] = willekeurigeNaam(); // unsanitised, as the game may hold them
                // Two rounds in three use a whole score below 100000; the rest use a double from
                // -1e10 to almost 1e20, covering negative, fractional and too large scores.
                bron.Scores[r] = rng.bounded(3) ? rng.bounded(0, 100000) : rng.generateDouble() * 1e20 - 1e10;
            }
            // Writes the table in file form once or twice, so about half the files hold twenty
            // records.
            b = ScoreBestandBytes(bron).repeated(1 + rng.bounded(2));
            const int ingrepen = rng.bounded(0, 6);
            for (int i = 0; i < ingrepen && !b.isEmpty(); ++i) {
                const qsizetype plek = rng.bounded(b.size());
                // The edits: overwrite one byte, insert a special byte, delete 1 to 11 bytes, cut
                // the file there, or duplicate up to 39 bytes in place.
                switch (rng.bounded(5)) {
                case 0: b[plek] = char(rng.bounded(256)); break;
                case 1: b.insert(plek, bijzonder[rng.bounded(bijzonder.size())]); break;
                case 2: b.remove(plek, rng.bounded(1, 12)); break;
                case 3: b.truncate(plek); break;
                case 4: b.insert(plek, b.mid(plek, rng.bounded(1, 40))); break;
                }
            }
        } else {
            // 60000 to 69999 bytes of 'z' with 200 special bytes scattered in.
            b = QByteArray(rng.bounded(60000, 70000), 'z');
            for (int i = 0; i < 200; ++i)
                b[rng.bounded(b.size())] = bijzonder[rng.bounded(bijzonder.size())];
            // A good record on its own lines, at a random place that may fall before or after the
            // 65536-byte limit.
            b.insert(rng.bounded(b.size()), "\r\n\"laat\",12345\r\n");
        }
        Schrijf(pad, b);

        // Each round reads into a fresh random table, so ranks the file does not fill hold random
        // storable values.
        TopTien t = willekeurigeTabel();
        LeesScoreBestand(pad, t);
        for (int r = 0; r < 10; ++r) {
            const double s = t.Scores[r];
            // Every rank must hold a finite, non-negative whole score no larger than MaxScore and
            // a name that BewaarbareNaam leaves unchanged.
            if (!(std::isfinite(s) && s >= 0 && std::floor(s) == s && s <= MaxScore) || BewaarbareNaam(t.Namen[r]) != t.Namen[r])
                QFAIL(qPrintable(QString("ronde %1, rang %2: %3").arg(ronde).arg(r + 1).arg(Beschrijf(t))));
        }

        QVERIFY(BewaarScoreBestand(pad, t));
        const QByteArray geschreven = Lees(pad);
        // Exactly ten records, each a quoted name with no quote or line end inside, a comma,
        // digits and CRLF, with nothing before or after.
        static const QRegularExpression vorm(QStringLiteral("\\A(\"[^\"\\r\\n]*\",[0-9]+\\r\\n){10}\\z"));
        // fromLatin1 maps each byte to one character, so the pattern checks the raw bytes.
        QVERIFY(vorm.match(QString::fromLatin1(geschreven)).hasMatch());

        // Reads back into a filled table, so a record that failed to read would show one of
        // Vorige's ranks.
        TopTien terug = Vorige();
        LeesScoreBestand(pad, terug);
        if (Beschrijf(terug) != Beschrijf(t))
            QFAIL(qPrintable(QString("ronde %1: %2 werd %3").arg(ronde).arg(Beschrijf(t), Beschrijf(terug))));
        // The bytes ScoreBestandBytes gives for the table read back must equal the bytes on disk.
        QCOMPARE(ScoreBestandBytes(terug), geschreven);
    }
}

void TstScores::padInSchrijfbareProgrammaMap()
{
    // With a score file in a writable Data folder, the path stays in the program folder and
    // nothing is printed.
    Schrijf(Bestand(), LegeRecords(10));
    StderrVanger fouten;
    QCOMPARE(ScoreBestandPad(Programma()), Programma() + "/Data/scores.dat");
    QCOMPARE(fouten.Tekst(), QString());
    // The probe leaves nothing behind.
    QCOMPARE(QDir(Programma() + "/Data").entryList(QDir::Files | QDir::Hidden), QStringList{"scores.dat"});
}

void TstScores::padValtTerugOpGebruikersMap_data()
{
    QTest::addColumn<QString>("soort");
    QTest::newRow("geen Data-map") << "geen";
    QTest::newRow("Data is een bestand") << "bestand";
}

void TstScores::padValtTerugOpGebruikersMap()
{
    QFETCH(QString, soort);
    // Without a usable Data folder, ScoreBestandPad must point to scores.dat in the per-user
    // folder and name that path on standard error.
    QDir(Programma() + "/Data").removeRecursively();
    if (soort == "bestand")
        Schrijf(Programma() + "/Data", "geen map");

    StderrVanger fouten;
    const QString pad = ScoreBestandPad(Programma());
    const QString gemeld = fouten.Tekst();
    const QString eigen = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/scores.dat";
    QCOMPARE(pad, eigen);
    // The per-user path lies inside thuis, which confirms HOME and test mode took effect.
    QVERIFY(pad.startsWith(thuis.path()));
    QVERIFY2(gemeld.contains(eigen), qPrintable(gemeld));
    QVERIFY(!QFileInfo::exists(pad)); // nothing shipped to seed it with

    // The fallback file can be saved and read back.
    QVERIFY(BewaarScoreBestand(pad, Tabel({"a=3"})));
    TopTien t;
    LeesScoreBestand(pad, t);
    QCOMPARE(Beschrijf(t), Beschrijf(Tabel({"a=3"})));
}

void TstScores::alleenLeesbareDataMap()
{
    if (IsRoot())
        QSKIP("root mag in een map zonder schrijfrecht schrijven, dus die map is hier niet na te bootsen; "
              "padValtTerugOpGebruikersMap en gebruikersBestandWordtEenmaalGevuld dekken de terugval");
    // A shipped file with one named record, which the per-user copy must match byte for byte.
    const QByteArray meegeleverd = Rec("maker", "77") + LegeRecords(9);
    Schrijf(Bestand(), meegeleverd);
    // Removes write permission from Data, so the program folder cannot be saved into.
    QFile::setPermissions(Programma() + "/Data", QFile::ReadOwner | QFile::ExeOwner);
    StderrVanger fouten;
    const QString pad = ScoreBestandPad(Programma());
    // Restores standard error and discards the message before the permissions go back.
    fouten.Tekst();
    QFile::setPermissions(Programma() + "/Data", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(pad, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/scores.dat");
    // The per-user file is a copy of the shipped one.
    QCOMPARE(Lees(pad), meegeleverd);
}

void TstScores::gebruikersBestandWordtEenmaalGevuld()
{
    const QByteArray meegeleverd = Rec("maker", "77") + LegeRecords(9);
    Schrijf(Bestand(), meegeleverd);
    // Shipped read-only, as a system-wide install does.
    QFile::setPermissions(Bestand(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

    // PersoonlijkScoreBestand must return the per-user path and fill that file with the shipped
    // bytes.
    const QString eigen = PersoonlijkScoreBestand(Bestand());
    QCOMPARE(eigen, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/scores.dat");
    QCOMPARE(Lees(eigen), meegeleverd);
    // The copy is writable by its owner even though the shipped file is read-only.
    QVERIFY(QFile::permissions(eigen) & QFile::WriteOwner);

    QVERIFY(BewaarScoreBestand(eigen, Tabel({"kind=5"})));
    // A second call, with the per-user file already present, returns the same path.
    QCOMPARE(PersoonlijkScoreBestand(Bestand()), eigen);
    QCOMPARE(Lees(eigen), Rec("kind", "5") + LegeRecords(9)); // not seeded again over the player's scores
    // Puts write permission back on the shipped file before the next test.
    QFile::setPermissions(Bestand(), QFile::ReadOwner | QFile::WriteOwner);
}

void TstScores::vensterVorm()
{
    // Builds the window on the program folder, which here has no score file.
    frmScores venster(Programma());
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));

    QCOMPARE(venster.windowTitle(), QStringLiteral("  ZOEMVANGER  -  DE  TOP  10"));
    QCOMPARE(venster.size(), QSize(455, 286));
    QCOMPARE(venster.minimumSize(), QSize(455, 286));
    QCOMPARE(venster.maximumSize(), QSize(455, 286));
    const QRect scherm = QGuiApplication::primaryScreen()->geometry();
    // The window is centred on the primary screen; on a 1920×1080 screen at the origin it stands
    // at (732, 397).
    QCOMPARE(venster.pos(), QPoint(scherm.x() + (scherm.width() - 455) / 2, scherm.y() + (scherm.height() - 286) / 2));
    const Qt::WindowFlags vlaggen = venster.windowFlags();
    // A tool window that keeps its title bar but shows no close, system menu, minimise or maximise
    // button.
    QCOMPARE(vlaggen & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(vlaggen & Qt::CustomizeWindowHint);
    QVERIFY(vlaggen & Qt::WindowTitleHint);
    QVERIFY(!(vlaggen & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(venster.palette().color(QPalette::Window), QColor("#E0E0E0"));
    QVERIFY(venster.testAttribute(Qt::WA_DeleteOnClose));
    venster.setAttribute(Qt::WA_DeleteOnClose, false); // this one lives on the stack

    // Expected text, geometry and horizontal alignment for each heading; both share font, size,
    // underline, colour and a transparent background.
    struct Kop {
        QLabel* label;
        QString tekst;
        QRect plek;
        Qt::Alignment uitlijning;
    };
    for (const Kop& k : {Kop{venster.Label3, "Spelers", {56, 8, 81, 25}, Qt::AlignLeft},
                         Kop{venster.Label1, "Punten", {344, 8, 65, 24}, Qt::AlignRight}}) {
        QCOMPARE(k.label->text(), k.tekst);
        QCOMPARE(k.label->textFormat(), Qt::PlainText);
        QCOMPARE(k.label->geometry(), k.plek);
        QCOMPARE(k.label->alignment() & Qt::AlignHorizontal_Mask, k.uitlijning);
        QCOMPARE(k.label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(k.label->font().pointSizeF(), 15.75);
        QVERIFY(k.label->font().underline());
        QCOMPARE(k.label->palette().color(QPalette::WindowText), QColor("#000080"));
        QVERIFY(!k.label->autoFillBackground());
    }

    QCOMPARE(venster.picDisabled->geometry(), QRect(16, 40, 417, 185));
    // picDisabled is disabled, which disables the list inside it too.
    QVERIFY(!venster.picDisabled->isEnabled());
    QCOMPARE(venster.lstScores->parentWidget(), venster.picDisabled);
    // The list is 513 pixels wide inside picDisabled's 417, so its right part falls outside the
    // parent and is clipped.
    QCOMPARE(venster.lstScores->geometry(), QRect(0, 0, 513, 184));
    QCOMPARE(venster.lstScores->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(venster.lstScores->font().pointSizeF(), 12.0);
    QVERIFY(venster.lstScores->font().bold());

    QCOMPARE(venster.cmdSluiten->text(), QStringLiteral("Sluiten"));
    QCOMPARE(venster.cmdSluiten->geometry(), QRect(216, 232, 113, 47));
    QCOMPARE(venster.cmdSluiten->font().family(), QStringLiteral("Arial"));
    QCOMPARE(venster.cmdSluiten->font().pointSizeF(), 18.0);
    // cmdSluiten is the default button, so Return presses it.
    QVERIFY(venster.cmdSluiten->isDefault());
}

void TstScores::vensterToontTienRegels_data()
{
    QTest::addColumn<QByteArray>("bestand");
    QTest::addColumn<QStringList>("tabel");
    QTest::addColumn<bool>("bestaat");

    // A record with a non-ASCII name; the window must show the decoded name.
    QTest::newRow("drie records") << Rec("Zo\xEB", "45") + Rec("b", "8") + Rec("c", "7")
                                  << QStringList{"Zoë=45", "b=8", "c=7"} << true;
    // No file at all: the window reports it missing and shows ten empty ranks.
    QTest::newRow("geen bestand") << QByteArray() << QStringList{} << false;
}

void TstScores::vensterToontTienRegels()
{
    QFETCH(QByteArray, bestand);
    QFETCH(QStringList, tabel);
    QFETCH(bool, bestaat);
    if (bestaat)
        Schrijf(Bestand(), bestand);

    StderrVanger fouten;
    // Built on the heap and watched by QPointer, since the window deletes itself when closed;
    // standard error is captured while the constructor reads the file.
    QPointer<frmScores> venster = new frmScores(Programma());
    const QString gemeld = fouten.Tekst();
    // The missing-file message appears only when no file was written.
    QCOMPARE(gemeld.contains("ontbreekt"), !bestaat);

    const TopTien verwacht = Tabel(tabel);
    // The window keeps the table it read in tabel and shows one LijstRegel line per rank, ten in
    // all.
    QCOMPARE(Beschrijf(venster->tabel), Beschrijf(verwacht));
    QCOMPARE(venster->lstScores->count(), 10);
    for (int r = 0; r < 10; ++r)
        QCOMPARE(venster->lstScores->item(r)->text(), LijstRegel(r + 1, verwacht.Namen[r], verwacht.Scores[r]));

    // The main window refills the same list after every hit.
    VulScoreLijst(venster->lstScores, Tabel({"x=3"}));
    // Refilling replaces the ten lines instead of adding ten more.
    QCOMPARE(venster->lstScores->count(), 10);
    QCOMPARE(venster->lstScores->item(0)->text(), LijstRegel(1, "x", 3));
    // Deleted directly, because the window was never shown or closed.
    delete venster;
}

void TstScores::lijstInEigenKleurenEnOnbedienbaar()
{
    Schrijf(Bestand(), Rec("Bas", "45") + LegeRecords(9));
    frmScores venster(Programma());
    // Keeps close from deleting a window that lives on the stack.
    venster.setAttribute(Qt::WA_DeleteOnClose, false);
    venster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&venster));
    QListWidget* lijst = venster.lstScores;

    // The list cannot be used: disabled, no selection, no focus and no vertical scroll bar.
    QVERIFY(!lijst->isEnabled());
    QCOMPARE(lijst->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(lijst->focusPolicy(), Qt::NoFocus);
    QCOMPARE(lijst->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // All ten ranks stand inside the list, with no scrolling.
    QVERIFY(lijst->visualItemRect(lijst->item(9)).bottom() < lijst->viewport()->height());

    // Clicks the first line and turns the wheel three notches down (360 eighths of a degree at 120
    // per notch), then checks that nothing was selected, nothing scrolled and the list took no
    // focus.
    const QRect regel = lijst->visualItemRect(lijst->item(0));
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {}, regel.center());
    QWheelEvent wiel(QPointF(50, 50), lijst->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -360),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lijst->viewport(), &wiel);
    QVERIFY(lijst->selectedItems().isEmpty());
    QCOMPARE(lijst->verticalScrollBar()->value(), 0);
    QVERIFY(!lijst->hasFocus());

    // Disabled, yet drawn in its own colours: the yellow ground and the blue text.
    const QImage beeld = venster.grab().toImage();
    // A point in the list four line heights below the first line, which the test expects to show
    // the yellow ground.
    const QPoint inLijst = venster.picDisabled->mapTo(&venster, QPoint(200, regel.bottom() + 4 * regel.height()));
    QCOMPARE(beeld.pixelColor(inLijst), QColor("#FFFFC0"));
    int blauw = 0;
    // Moves the first line's rectangle from viewport into window coordinates, then counts its
    // pixels in the text blue; more than 20 means the text kept its colour while disabled.
    const QRect eersteRegel = regel.translated(venster.picDisabled->mapTo(&venster, lijst->viewport()->pos()));
    // The width check keeps x inside the grabbed image, because the list reaches past the window's
    // right edge (16 + 513 > 455).
    for (int y = eersteRegel.top(); y <= eersteRegel.bottom(); ++y)
        for (int x = eersteRegel.left(); x <= eersteRegel.right() && x < beeld.width(); ++x)
            blauw += beeld.pixelColor(x, y) == QColor("#0000C0");
    QVERIFY2(blauw > 20, qPrintable(QString::number(blauw)));
    // The headings are transparent: the window's grey shows around their text.
    QCOMPARE(beeld.pixelColor(venster.Label3->geometry().topRight() - QPoint(1, -1)), QColor("#E0E0E0"));
}

void TstScores::sluitenVerwijdertVenster_data()
{
    QTest::addColumn<bool>("metEnter");
    QTest::newRow("Enter") << true;
    QTest::newRow("klik op Sluiten") << false;
}

void TstScores::sluitenVerwijdertVenster()
{
    QFETCH(bool, metEnter);
    // A heap window watched by QPointer, which turns null once the window is deleted.
    QPointer<frmScores> venster = new frmScores(Programma());
    venster->show();
    QVERIFY(QTest::qWaitForWindowExposed(venster));
    // Return reaches the default button cmdSluiten, just as a click does.
    if (metEnter)
        QTest::keyClick(venster, Qt::Key_Return);
    else
        QTest::mouseClick(venster->cmdSluiten, Qt::LeftButton);
    // Delete-on-close defers the deletion, so posted deferred deletes run before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(venster.isNull());
}

void TstScores::modaalVensterSluitMetEnter()
{
    QPointer<frmScores> venster = new frmScores(Programma());
    bool gevonden = false;
    // A zero timer fires only once exec below has started its event loop, so the modal window is
    // active by then.
    QTimer::singleShot(0, this, [&] {
        QWidget* modaal = QApplication::activeModalWidget();
        // The active modal widget must be this window; Enter, unlike Return in the other test,
        // must close it as well.
        gevonden = modaal == venster;
        // Checking modaal keeps the key from going to a null widget when no modal window is
        // active.
        if (modaal)
            QTest::keyClick(modaal, Qt::Key_Enter);
    });
    venster->exec();
    QVERIFY(gevonden);
    // exec has returned, but the deferred deletion still has to run before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(venster.isNull());
}

// QTEST_MAIN creates the application object and runs the private slots in order; the moc include
// supplies the meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(TstScores)
#include "tst_scores.moc"
