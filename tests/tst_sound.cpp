/*
 * Tests the sound layer with Qt Test. LaadGeluid must return a file's exact bytes from the Geluid
 * folder under the given program directory, ignore the current directory, and leave the disk
 * untouched when it fails. IsWav must accept a RIFF/WAVE header and reject near misses.
 * AudioApparaat is prepared with Voorbereiden before Open. Speel must block for about the clip's
 * length, return at once for unplayable input or without a device, and leave SIGTERM and SIGINT at
 * their default handlers.
 */
#include "sound/AudioApparaat.h"
#include "sound/Geluid.h"
#include "tests/Dubbels.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>
#include <csignal>

namespace {

// Lists every entry below the folder, hidden ones and subfolders included, and sorts it so two
// snapshots compare equal regardless of iteration order.
QStringList AllesOnder(const QString& map)
{
    QStringList lijst;
    QDirIterator it(map, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        lijst << it.next();
    lijst.sort();
    return lijst;
}

} // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void laadtPreciesDeBytes_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::newRow("leeg") << QByteArray();
        QTest::newRow("1 byte") << QByteArray("R");
        // Sizes on either side of 1024 bytes would show a chunked read that drops or repeats a
        // block.
        QTest::newRow("1023") << QByteArray(1023, 'a');
        QTest::newRow("1024") << QByteArray(1024, 'b');
        QTest::newRow("1025") << QByteArray(1025, 'c');
        QTest::newRow("2048") << QByteArray(2048, 'd');
        // The trailing blanks must come back, so the loader may not trim.
        QTest::newRow("eindigt op blanks") << (MaakWav(5) + QByteArray(7, ' '));
        // Embedded NULs, CR LF and 0x1a must pass unchanged, which text-mode or C-string handling
        // would cut short.
        QTest::newRow("nul-bytes en CR LF") << QByteArray("RIFF\0\0\r\n\x1a\0\xff", 11);
        QTest::newRow("echte wav") << MaakWav(40);
    }
    void laadtPreciesDeBytes()
    {
        QFETCH(QByteArray, inhoud);
        QTemporaryDir map;
        SchrijfBestand(map.path() + "/Geluid/plof.wav", inhoud);
        const Clip clip = LaadGeluid(map.path(), QStringLiteral("plof.wav"));
        QCOMPARE(clip.size(), inhoud.size());
        QCOMPARE(clip, inhoud);
    }

    void mislukkingGeeftLegeClipEnMaaktNiets_data()
    {
        QTest::addColumn<QString>("opzet");
        QTest::newRow("geen map Geluid") << "";
        QTest::newRow("map zonder bestand") << "map";
        // A folder sitting at the file's own path makes the open fail.
        QTest::newRow("een map in plaats van het bestand") << "mapnaam";
    }
    void mislukkingGeeftLegeClipEnMaaktNiets()
    {
        QFETCH(QString, opzet);
        QTemporaryDir map;
        if (opzet == "map")
            QDir().mkpath(map.path() + "/Geluid");
        if (opzet == "mapnaam")
            QDir().mkpath(map.path() + "/Geluid/drop.wav");
        // Snapshot taken before the load so the comparison after it proves a failed load created
        // no folder or file.
        const QStringList voor = AllesOnder(map.path());
        QVERIFY(LaadGeluid(map.path(), QStringLiteral("drop.wav")).isEmpty());
        QCOMPARE(AllesOnder(map.path()), voor);
    }

    void leestUitDeProgrammamapNietDeHuidigeMap()
    {
        QTemporaryDir programma, elders;
        SchrijfBestand(programma.path() + "/Geluid/plof.wav", "programma");
        SchrijfBestand(elders.path() + "/Geluid/plof.wav", "elders");
        const QString oud = QDir::currentPath();
        // The current directory holds a same-named file with other content, so reading it would
        // yield "elders".
        QDir::setCurrent(elders.path());
        const Clip clip = LaadGeluid(programma.path(), QStringLiteral("plof.wav"));
        // Restored before QCOMPARE, because a failing comparison returns from the test.
        QDir::setCurrent(oud);
        QCOMPARE(clip, QByteArray("programma"));
    }

    void herkentWav()
    {
        QVERIFY(IsWav(MaakWav(1)));
        QVERIFY(!IsWav(QByteArray()));
        // "WAV" stops one byte short of the WAVE tag.
        QVERIFY(!IsWav(QByteArray("RIFF1234WAV")));
        QVERIFY(!IsWav(QByteArray("RIFF1234AVI LIST")));
    }

    // The device runs on SDL's dummy driver here, which consumes samples in real time.
    void spelenHoudtDeAanroepVastVoorDeLengteVanDeClip()
    {
        AudioApparaat apparaat;
        apparaat.Voorbereiden();
        if (!apparaat.Open())
            QSKIP("no audio device, not even SDL's dummy driver");
        QElapsedTimer t;
        t.start();
        apparaat.Speel(MaakWav(300));
        const qint64 ms = t.elapsed();
        // Per the messages this is a 300 ms clip; 250 ms allows timer slack and 1300 ms leaves
        // room for the driver's buffering.
        QVERIFY2(ms >= 250, qPrintable(QString("returned after %1 ms for a 300 ms clip").arg(ms)));
        QVERIFY2(ms < 1300, qPrintable(QString("held the caller %1 ms for a 300 ms clip").arg(ms)));
    }

    void onspeelbareClipKeertMeteenTerug_data()
    {
        QTest::addColumn<QByteArray>("clip");
        QTest::newRow("leeg") << QByteArray();
        // 16 bytes repeated 500 times gives 8000 bytes with no RIFF header.
        QTest::newRow("willekeurige bytes") << QByteArray::fromHex("8f3a0011deadbeef0102030405060708") .repeated(500);
        QTest::newRow("afgekapte kop") << MaakWav(300).left(30);
        QTest::newRow("RIFF zonder fmt") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
        // The header's data size promises more bytes than the 200 kept.
        QTest::newRow("kop belooft te veel data") << MaakWav(300).left(200);
    }
    void onspeelbareClipKeertMeteenTerug()
    {
        QFETCH(QByteArray, clip);
        // Neither Voorbereiden nor Open is called, so Speel must also cope with an unopened
        // device.
        AudioApparaat apparaat;
        QElapsedTimer t;
        t.start();
        apparaat.Speel(clip);
        // A damaged header may still yield a few ms of sound; it must not hold the game.
        QVERIFY2(t.elapsed() < 150, qPrintable(QString("took %1 ms").arg(t.elapsed())));
    }

    // The audio library must not take over SIGTERM and SIGINT: the game has to end when the
    // system tells it to.
    void laatStopsignalenMetRust()
    {
        // SDL only takes a signal whose handler is still the default, as in the real program;
        // the test framework has its own, so put the default back for the check.
        const int signalen[2] = {SIGTERM, SIGINT};
        struct sigaction eigen[2] {};
        struct sigaction standaard {};
        standaard.sa_handler = SIG_DFL;
        // The framework's handlers are saved in eigen while the default is installed.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(sigaction(signalen[i], &standaard, &eigen[i]), 0);
        bool overgenomen[2] = {};
        {
            // The device lives in its own scope, so its destructor runs before the saved handlers
            // are put back.
            AudioApparaat apparaat;
            apparaat.Voorbereiden();
            for (int i = 0; i < 2; ++i) {
                struct sigaction na {};
                sigaction(signalen[i], nullptr, &na);
                // Any non-default handler counts as taken over, SIG_IGN included.
                overgenomen[i] = na.sa_handler != SIG_DFL;
            }
        }
        // Handlers are restored before the checks, because a failing QVERIFY2 returns early.
        for (int i = 0; i < 2; ++i)
            sigaction(signalen[i], &eigen[i], nullptr);
        QVERIFY2(!overgenomen[0], "SIGTERM taken over");
        QVERIFY2(!overgenomen[1], "SIGINT taken over");
    }

    void zonderApparaatStilEnZonderCrash()
    {
        // A driver name that does not exist makes Open fail.
        qputenv("SDL_AUDIODRIVER", "bestaat-niet");
        {
            AudioApparaat apparaat;
            apparaat.Voorbereiden();
            QVERIFY(!apparaat.Open());
            QElapsedTimer t;
            t.start();
            apparaat.Speel(MaakWav(300));
            QVERIFY(t.elapsed() < 100);
        }
        // Put back to the dummy driver that the playback tests expect.
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
