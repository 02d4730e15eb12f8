/*
 * Tests the start-up path: how the name is taken from the prompt's answer, the splash's size,
 * texts and timer, the name prompt answered through the real input dialog, and that start-up
 * happens only once even when the splash timer fires again while the prompt is open. Every window
 * gets the same temporary program folder, holding a file of ten empty top-ten records, plus the
 * same shared state, random source and recording clip player. After each test, cleanup deletes any
 * main windows and resets the state, so each test counts windows from zero.
 */
#include "app/frmIntro.h"
#include "app/modZoemvanger.h"
#include "game/Toeval.h"
#include "game/frmZoemvanger.h"
#include "tests/Dubbels.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Finds main windows by looking at every top-level widget, so a test can tell whether start-up
// made none, one or two.
QList<frmZoemvanger*> Hoofdvensters()
{
    QList<frmZoemvanger*> lijst;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmZoemvanger*>(w))
            lijst << h;
    return lijst;
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT

    QTemporaryDir map;
    modZoemvanger staat;
    Toeval toeval{3};
    OpgenomenSpeler speler;

    // Each call hands the same folder, state, random source and recording player to a new window.
    Omgeving Omg() { return Omgeving{map.path(), staat, toeval, speler}; }

private slots:
    void initTestCase()
    {
        // Ten empty records in the file's own form, so any window that reads the top ten finds a
        // well-formed file under Data.
        QByteArray leeg;
        for (int i = 0; i < 10; ++i)
            leeg += "\"\",0\r\n";
        SchrijfBestand(map.path() + "/Data/scores.dat", leeg);
    }
    void cleanup()
    {
        // Deletes the windows a test left behind and resets the shared state, so the next test's
        // window count and player name start fresh.
        qDeleteAll(Hoofdvensters());
        staat = modZoemvanger();
    }

    void naamRegels_data()
    {
        QTest::addColumn<QString>("antwoord");
        QTest::addColumn<QString>("naam");
        // Only an empty answer is replaced, by the default name; the other rows show that an
        // answer is kept exactly as typed, including blanks, more than 15 characters and quotes.
        QTest::newRow("leeg") << "" << "vriendje";
        QTest::newRow("gewoon") << "Anna" << "Anna";
        QTest::newRow("alleen blanks") << "   " << "   ";
        QTest::newRow("blanks eromheen") << " Bo " << " Bo ";
        QTest::newRow("langer dan 15") << "Maximiliaan van den Berg" << "Maximiliaan van den Berg";
        QTest::newRow("leestekens") << "Zoë \"de snelle\"" << "Zoë \"de snelle\"";
    }
    void naamRegels()
    {
        QFETCH(QString, antwoord);
        QFETCH(QString, naam);
        QCOMPARE(frmIntro::NaamUitAntwoord(antwoord), naam);
    }

    void splashZiet_erUitZoalsOntworpen()
    {
        frmIntro intro(Omg());
        QCOMPARE(intro.contentsRect().size(), QSize(506, 359));
        QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(intro.Timer1.interval(), 3000);
        QVERIFY(!intro.Timer1.isActive()); // it starts when the splash is shown
        QStringList teksten;
        for (QLabel* l : intro.findChildren<QLabel*>())
            if (!l->text().isEmpty())
                teksten << l->text();
        for (const char* t : {"Even", "Spelen", "Zoemvanger", "Versie 1.0",
                              "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO VELDAX\" VOOR MEER UITLEG."})
            QVERIFY2(teksten.contains(QString::fromUtf8(t)), t);
        QVERIFY(std::any_of(teksten.begin(), teksten.end(), [](const QString& t) { return t.startsWith("Met dank aan : "); }));
        intro.show();
        QVERIFY(intro.Timer1.isActive());
    }

    // The prompt is answered through the real dialog: OK with text, OK empty, Cancel.
    void naamVraag_data()
    {
        QTest::addColumn<QString>("typen");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("naam");
        QTest::newRow("ok met naam") << "Lotte" << true << "Lotte";
        QTest::newRow("ok leeg") << "" << true << "vriendje";
        QTest::newRow("annuleren") << "Lotte" << false << "vriendje";
    }
    void naamVraag()
    {
        QFETCH(QString, typen);
        QFETCH(bool, ok);
        QFETCH(QString, naam);
        // The player is shared by every test in the class, so the count of preparations is set
        // back to zero here.
        speler.voorbereid = 0;
        frmIntro intro(Omg());
        intro.show();
        QCOMPARE(speler.voorbereid, 0); // the sound device waits until the splash is up
        QString titel, tekst;
        bool hoofdZichtbaar = false, spelStil = false;
        // Queued before Timer1_Timer so that it answers the prompt once the prompt is up. It
        // records the title, the label text and the state of the game window, then types the row's
        // text and accepts or cancels.
        BeantwoordModaal([&](QDialog* d) {
            auto* vraag = qobject_cast<QInputDialog*>(d);
            QVERIFY(vraag);
            titel = vraag->windowTitle();
            tekst = vraag->labelText();
            QVERIFY(vraag->textValue().isEmpty());
            QCOMPARE(vraag->cancelButtonText(), QStringLiteral("Annuleren"));
            hoofdZichtbaar = intro.hoofdvenster && intro.hoofdvenster->isVisible();
            // While the name is being asked, the game window must already be up, with its spawn
            // and clock timers still and only the title marquee running.
            spelStil = intro.hoofdvenster && !intro.hoofdvenster->tmrBeeld.isActive()
                       && !intro.hoofdvenster->tmrTijd.isActive() && intro.hoofdvenster->tmrTitel.isActive();
            QTest::keyClicks(vraag->findChild<QLineEdit*>(), typen);
            ok ? vraag->accept() : vraag->reject();
        });
        // Called directly instead of waiting 3 s. The checks below need it to return only after
        // the prompt has been answered and the splash has gone.
        intro.Timer1_Timer();
        QCOMPARE(titel, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(tekst, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\n\n"
                                       "Gebruik in dit scherm even de knop 'HELP'\nvoor iets meer uitleg bij dit programma."));
        QVERIFY(hoofdZichtbaar);
        QVERIFY(spelStil);
        QCOMPARE(staat.SpelerNaam, naam);
        QCOMPARE(speler.voorbereid, 1);
        QVERIFY(!intro.isVisible());
        QCOMPARE(Hoofdvensters().size(), 1);
    }

    // The real 3 s timer fires, and the player keeps the prompt open well past another 3 s.
    void opstartenGebeurtEenKeer()
    {
        // Deleted on close, so the QPointer below turning null marks the moment the splash has
        // finished.
        auto* intro = new frmIntro(Omg());
        intro->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmIntro> bewaakt(intro);
        int vragen = 0;
        QElapsedTimer klok;
        klok.start();
        intro->show();
        qint64 promptNa = -1;
        // The handler waits 3500 ms after the prompt is up before it answers, so the real 3 s
        // timer gets a chance to fire again while the prompt is still open.
        BeantwoordModaal([&](QDialog* d) {
            ++vragen;
            promptNa = klok.elapsed();
            // While the prompt stays open past another tick, a second tick must change nothing.
            bewaakt->Timer1_Timer();
            QCOMPARE(Hoofdvensters().size(), 1);
            qobject_cast<QInputDialog*>(d)->setTextValue("Sem");
            d->accept();
        }, 3500);
        // Allows up to 15 s for the splash to close and delete itself once the prompt has been
        // answered.
        QTRY_VERIFY_WITH_TIMEOUT(!bewaakt, 15000);
        // The prompt may not come before the 3 s interval; 100 ms is allowed for timer slack.
        QVERIFY2(promptNa >= 2900, qPrintable(QString::number(promptNa)));
        QCOMPARE(vragen, 1);
        QCOMPARE(staat.SpelerNaam, QStringLiteral("Sem"));
        QCOMPARE(Hoofdvensters().size(), 1);
        QVERIFY(Hoofdvensters()[0]->isVisible());
        QTest::qWait(3200); // no late second start-up
        QCOMPARE(Hoofdvensters().size(), 1);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
