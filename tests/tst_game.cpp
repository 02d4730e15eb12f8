/*
 * Drives the main game window through its timers, clicks, menu and panels, using a recording clip
 * player and a random source with a fixed clock. The tests check the layout and stacking, the rest
 * state, spawning, the one-minute clock and the end message, the points per row, variant and
 * speed, the writing of the top ten, and the title marquee. For each test, Maak builds a fresh
 * temporary program folder with a file of ten empty records, two silent WAV clips and an optional
 * cork picture, then builds a new window over the shared state, random source and player.
 * Statistical tests compare counts with chi-square limits at the 0.999 quantile.
 */
#include "app/modZoemvanger.h"
#include "game/KlikBeeld.h"
#include "game/Regels.h"
#include "game/Toeval.h"
#include "game/frmZoemvanger.h"
#include "scores/frmScores.h"
#include "tests/Dubbels.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QtTest>
#include <memory>

namespace {

// The one clock value every Toeval in this class reads, so that mixing in the time gives the same
// draws on each run.
constexpr quint64 VasteKlok = 12345678901ull;

// The base points of the game, written out as designed: row by variant.
constexpr int PuntenTabel[5][5] = {
    {1, 2, 3, 4, 5},
    {2, 4, 5, 1, 3},
    {3, 1, 2, 5, 4},
    {4, 5, 1, 3, 2},
    {5, 3, 4, 2, 1},
};

// A seed whose first draw after mixing in the (fixed) time gives the wanted variant.
quint64 ZaadVoorVariant(int variant)
{
    // Tries seeds from 1 upward and returns the first one whose first draw in 1..5 equals the
    // wanted variant.
    for (quint64 zaad = 1;; ++zaad) {
        Toeval t(zaad, [] { return VasteKlok; });
        // The fixed clock is mixed in before the draw, so the seed found gives the same first draw
        // whenever a Toeval with that seed and clock mixes and draws the same way.
        t.MengTijd();
        if (t.Tussen(1, 5) == variant)
            return zaad;
    }
}

// Repeats one record line ten times; with the empty record it builds a top-ten file of ten empty
// ranks.
QString Regels10(const QString& regel)
{
    QString s;
    for (int i = 0; i < 10; ++i)
        s += regel;
    return s;
}

} // namespace

// Each test builds its own folder and window through Maak; cleanup destroys the window first and
// then the folder.
class TestGame : public QObject {
    Q_OBJECT

    // One program folder and one main window per test.
    std::unique_ptr<QTemporaryDir> map;
    modZoemvanger staat;
    // Every Toeval here reads the fixed clock, so the seed alone decides its draws.
    Toeval toeval{1, [] { return VasteKlok; }};
    OpgenomenSpeler speler;
    std::unique_ptr<frmZoemvanger> venster;

    QString Pad(const QString& deel) const { return map->path() + deel; }

    // Writes the files first and resets the state, random source and recorded clips, so the new
    // window reads only what this test prepared.
    frmZoemvanger& Maak(bool metPlaatje = true)
    {
        // The old window goes before its folder is replaced, so a window never outlives the folder
        // it was given.
        venster.reset();
        map = std::make_unique<QTemporaryDir>();
        SchrijfBestand(Pad("/Data/scores.dat"), Regels10(QStringLiteral("\"\",0\r\n")).toLatin1());
        SchrijfBestand(Pad("/Geluid/plof.wav"), MaakWav(20));
        SchrijfBestand(Pad("/Geluid/drop.wav"), MaakWav(30));
        if (metPlaatje) {
            QImage kurk(93, 107, QImage::Format_RGB32);
            kurk.fill(QColor(0xB0, 0x80, 0x50));
            QDir().mkpath(Pad("/Beeld"));
            kurk.save(Pad("/Beeld/kurk.jpg"));
        }
        staat = modZoemvanger();
        staat.SpelerNaam = QStringLiteral("vriendje");
        toeval = Toeval(1, [] { return VasteKlok; });
        speler.gespeeld.clear();
        speler.bijSpelen = nullptr;
        venster = std::make_unique<frmZoemvanger>(Omgeving{map->path(), staat, toeval, speler});
        return *venster;
    }

    // isVisible() is true only for a cell of a shown window, so tests that count visible cells
    // build their window with MaakZichtbaar.
    static int Zichtbaar(const frmZoemvanger& v)
    {
        int n = 0;
        for (auto* c : v.imgDier)
            n += c->isVisible() ? 1 : 0;
        return n;
    }

    // Shows the window so that isVisible() of the cells means what the player sees.
    frmZoemvanger& MaakZichtbaar()
    {
        auto& v = Maak();
        v.show();
        // If the window is never exposed, only a warning is given here; later visibility checks
        // then fail on their own.
        if (!QTest::qWaitForWindowExposed(&v))
            qWarning("main window not exposed");
        return v;
    }

    // The rest state: all 25 cells hidden and disarmed, clock and score at zero, SpelBezig false,
    // both game timers stopped and Starten enabled.
    void ControleerRust(const frmZoemvanger& v)
    {
        for (auto* c : v.imgDier) {
            QVERIFY(c->isHidden());
            QVERIFY(!c->isGewapend());
        }
        QCOMPARE(v.lblTijd->text(), QStringLiteral("00:00"));
        QCOMPARE(v.lblScore->text(), QStringLiteral("0"));
        QCOMPARE(v.Score, 0);
        QVERIFY(!staat.SpelBezig);
        QVERIFY(!v.tmrBeeld.isActive());
        QVERIFY(!v.tmrTijd.isActive());
        QVERIFY(v.cmdStarten->isEnabled());
    }

private slots:
    void init() { QDir().mkpath(QDir::tempPath()); }
    void cleanup()
    {
        venster.reset();
        map.reset();
    }

    // --- the window and its reset ---

    void opbouwVanHetVenster()
    {
        auto& v = MaakZichtbaar();
        QCOMPARE(v.centralWidget()->size(), QSize(465, 537));
        QCOMPARE(v.windowTitle(), QStringLiteral("  ZOEMVANGER"));
        QVERIFY(!(v.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(v.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(v.img01->geometry(), QRect(0, 0, 465, 537));
        for (int k = 0; k < 25; ++k)
            QCOMPARE(v.imgDier[k]->geometry(), QRect(Regels::CelPositie[k], QSize(32, 32)));
        QCOMPARE(v.imgDier[24]->pos(), QPoint(376, 32));
        QCOMPARE(v.imgDier[0]->pos(), QPoint(56, 288));
        QCOMPARE(v.cmdStarten->geometry(), QRect(184, 464, 89, 41));
        QCOMPARE(v.cmdStarten->text(), QStringLiteral("Starten"));
        QCOMPARE(v.lblTijd->geometry(), QRect(248, 392, 97, 33));
        QCOMPARE(v.lblScore->pos(), QPoint(248, 424));
        QCOMPARE(v.Shape26->geometry(), QRect(104, 376, 257, 145));
        QCOMPARE(v.Image2->geometry(), QRect(0, 360, 465, 177));
        QCOMPARE(v.fraInstellen1->geometry(), QRect(144, 80, 185, 281));
        QCOMPARE(v.fraInstellen2->geometry(), QRect(144, 192, 185, 169));
        QVERIFY(v.fraInstellen1->isHidden() && v.fraInstellen2->isHidden());
        QVERIFY(v.optDier[4]->isChecked());
        QVERIFY(v.optSnelheid[1]->isChecked());

        // Stacking: what takes a click where elements overlap.
        auto* bord = v.centralWidget();
        QCOMPARE(bord->childAt(200, 480), v.cmdStarten);
        QCOMPARE(bord->childAt(10, 500), v.Image2);
        QCOMPARE(bord->childAt(250, 430), v.Image2); // over the score label
        QCOMPARE(bord->childAt(60, 292), v.img01);   // a hidden cell lets the board show
        v.imgDier[0]->show();
        QCOMPARE(bord->childAt(60, 292), v.imgDier[0]);
        v.fraInstellen1->show();
        v.fraInstellen2->show();
        // With both panels open, the second lies over the first at this point; the widget hit
        // there may be the panel itself or one of its children.
        QWidget* boven = bord->childAt(150, 200);
        QVERIFY(boven == v.fraInstellen2 || v.fraInstellen2->isAncestorOf(boven));

        // Pointers: the hammer over board and cells, the arrow over the strip, the button, the panels.
        QCOMPARE(bord->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(v.imgDier[3]->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(v.Image2->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(v.cmdStarten->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(v.fraInstellen1->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(v.fraInstellen2->cursor().shape(), Qt::ArrowCursor);
        // The hammer's hot spot lies six pixels in from its top-left corner.
        QCOMPARE(bord->cursor().hotSpot(), QPoint(6, 6));
    }

    // Right after construction the window is at rest, with animal kind 5, the standard interval, a
    // title padded to 41 characters, both clips read from disk and the marquee already running.
    void aanmaakZetKlaar()
    {
        auto& v = Maak();
        ControleerRust(v);
        QCOMPARE(staat.DierSoort, 5);
        QCOMPARE(v.tmrBeeld.interval(), 900);
        QCOMPARE(v.TitelTekst, QString(29, ' ') + "  ZOEMVANGER");
        QCOMPARE(v.TitelTekst.size(), 41);
        QCOMPARE(v.PlofGeluid, MaakWav(20));
        QCOMPARE(v.DropGeluid, MaakWav(30));
        QVERIFY(v.tmrTitel.isActive());
        QCOMPARE(v.Plek, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
    }

    void timersHebbenHunInterval_data()
    {
        QTest::addColumn<int>("snelheid");
        QTest::addColumn<int>("interval");
        // Speed option index to spawn interval in ms: 0 gives 1500, 1 gives 900, 2 gives 600. The
        // clock and the title always tick every 600 ms.
        QTest::newRow("langzaam") << 0 << 1500;
        QTest::newRow("standaard") << 1 << 900;
        QTest::newRow("snel") << 2 << 600;
    }
    void timersHebbenHunInterval()
    {
        QFETCH(int, snelheid);
        QFETCH(int, interval);
        auto& v = Maak();
        v.optSnelheid[snelheid]->setChecked(true);
        v.cmdStarten->click();
        QCOMPARE(v.tmrBeeld.interval(), interval);
        QCOMPARE(v.tmrTijd.interval(), 600);
        QCOMPARE(v.tmrTitel.interval(), 600);
        for (QTimer* t : {&v.tmrBeeld, &v.tmrTijd, &v.tmrTitel}) {
            QVERIFY(t->isActive());
            QCOMPARE(t->timerType(), Qt::PreciseTimer);
            QVERIFY(!t->isSingleShot());
        }
    }

    void startenBegintEenSpel()
    {
        auto& v = Maak();
        v.cmdStarten->click();
        for (auto* c : v.imgDier) {
            QVERIFY(c->isHidden());
            QVERIFY(c->isGewapend());
        }
        // The counters already hold 0 minutes and 59 seconds while the label shows 01:00, so the
        // first clock tick shows 00:59.
        QCOMPARE(v.lblTijd->text(), QStringLiteral("01:00"));
        QCOMPARE(v.Minuten, qint16(0));
        QCOMPARE(v.Seconden, qint16(59));
        QCOMPARE(v.lblScore->text(), QStringLiteral("0"));
        QVERIFY(staat.SpelBezig);
        QVERIFY(v.tmrBeeld.isActive() && v.tmrTijd.isActive());
        QVERIFY(v.cmdStarten->isEnabled());

        // Starten again mid-game: a fresh game from "01:00" with score 0.
        for (int i = 0; i < 5; ++i) {
            v.tmrBeeld_Timer();
            v.tmrTijd_Timer();
        }
        v.Punten(5);
        // Five clock ticks from 01:00 give 00:55; the restart below must bring back both the time
        // and a score of 0.
        QCOMPARE(v.lblTijd->text(), QStringLiteral("00:55"));
        v.cmdStarten->click();
        QCOMPARE(v.lblTijd->text(), QStringLiteral("01:00"));
        QCOMPARE(v.lblScore->text(), QStringLiteral("0"));
        QCOMPARE(Zichtbaar(v), 0);
        QVERIFY(staat.SpelBezig);
    }

    void klaarzettenLeestClipsOpnieuw()
    {
        auto& v = Maak();
        // Klaarzetten reads both clips again: the removed file gives an empty clip and the
        // rewritten one its new 50 ms bytes.
        QFile::remove(Pad("/Geluid/plof.wav"));
        SchrijfBestand(Pad("/Geluid/drop.wav"), MaakWav(50));
        v.Klaarzetten();
        QVERIFY(v.PlofGeluid.isEmpty());
        QCOMPARE(v.DropGeluid, MaakWav(50));
    }

    void zonderKurkplaatjeBlijftHetBordSpeelbaar()
    {
        auto& v = Maak(false);
        QVERIFY(v.img01->plaatje().isNull());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QImage beeld = v.grab().toImage();
        QVERIFY(!beeld.isNull());
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        QVERIFY(Zichtbaar(v) > 0);
    }

    // --- the spawner ---

    void spawnerTrektGelijkmatig()
    {
        auto& v = Maak();
        v.cmdStarten->click();
        // 12000 ticks of six places each give 12000 × 6 / 25 = 2880 draws per cell on average, and
        // 12000 / 4 = 3000 per kind.
        constexpr int Ticks = 12000;
        std::array<int, 25> cellen{};
        std::array<int, 5> soorten{};
        for (int i = 0; i < Ticks; ++i) {
            v.tmrBeeld_Timer();
            for (int k : v.Plek)
                ++cellen[k];
            ++soorten[v.Worp];
        }
        // Chi-square against uniform; the 0.999 quantile is 51.2 for 24 and 16.3 for 3 degrees
        // of freedom. A draw that misses a cell or favours one fails by far.
        auto chi2 = [](auto telling, int van, int tot, double verwacht) {
            double s = 0;
            for (int i = van; i <= tot; ++i)
                s += (telling[i] - verwacht) * (telling[i] - verwacht) / verwacht;
            return s;
        };
        QVERIFY2(chi2(cellen, 0, 24, Ticks * 6 / 25.0) < 51.2, "cells not uniform");
        // The last cell must come up at least once, so a draw whose range stops short of cell 24
        // fails here.
        QVERIFY(cellen[24] > 0);
        QVERIFY2(chi2(soorten, 1, 4, Ticks / 4.0) < 16.3, "kinds not uniform");
        // In this game Worp after a tick lies in 1..4, so index 0 must stay at zero and the
        // chi-square runs over four kinds.
        QCOMPARE(soorten[0], 0);
    }

    void eenTikToontZesPlekkenVanEenSoort()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        // On each tick, the visible cells must be exactly the distinct places drawn, all showing
        // one picture, and a place from the previous tick that was not drawn again must be hidden.
        for (int tik = 0; tik < 50; ++tik) {
            const auto vorige = v.Plek;
            v.tmrBeeld_Timer();
            const QSet<int> plekken(v.Plek.begin(), v.Plek.end());
            QCOMPARE(Zichtbaar(v), plekken.size()); // a cell drawn twice shows one animal
            QSet<qint64> plaatjes;
            for (int k : plekken) {
                QVERIFY(v.imgDier[k]->isVisible());
                QVERIFY(v.imgDier[k]->isGewapend());
                plaatjes.insert(v.imgDier[k]->plaatje().cacheKey());
            }
            // A single cache key means that all six places share one pixmap.
            QCOMPARE(plaatjes.size(), 1);
            for (int k : vorige)
                if (!plekken.contains(k))
                    QVERIFY(v.imgDier[k]->isHidden());
        }
    }

    void gekozenSoortBepaaltHetPlaatje()
    {
        auto& v = Maak();
        std::array<qint64, 5> sleutel{};
        for (int soort = 1; soort <= 4; ++soort) {
            // optDier[soort - 1] chooses kind soort. The first place drawn after a fresh start
            // shows that kind's picture, and four distinct cache keys mean four distinct pictures.
            v.optDier[soort - 1]->click();
            QCOMPARE(staat.DierSoort, soort);
            v.cmdStarten->click();
            v.tmrBeeld_Timer();
            sleutel[soort] = v.imgDier[v.Plek[0]]->plaatje().cacheKey();
            QVERIFY(!v.imgDier[v.Plek[0]]->plaatje().isNull());
        }
        QCOMPARE(QSet<qint64>(sleutel.begin() + 1, sleutel.end()).size(), 4);
    }

    void gepauzeerdeSpawnerVerandertNiets()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        const auto plek = v.Plek;
        const int zichtbaar = Zichtbaar(v);
        // Opening a panel sets SpelBezig false. The ticks below still arrive but must change
        // neither the places nor the clock.
        v.mnuDiertjes->trigger();
        QVERIFY(!staat.SpelBezig);
        for (int i = 0; i < 5; ++i) {
            v.tmrBeeld_Timer();
            v.tmrTijd_Timer();
        }
        QCOMPARE(v.Plek, plek);
        QCOMPARE(Zichtbaar(v), zichtbaar);
        QCOMPARE(v.lblTijd->text(), QStringLiteral("01:00"));
        QVERIFY(v.tmrBeeld.isActive() && v.tmrTijd.isActive()); // ticking without effect
    }

    // --- the clock and the end of a game ---

    void klokTeltAfEnEindigtOpDe61steTik()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        QStringList verwacht;
        // The expected labels run 00:59, 00:58, ... 00:00, one for each of the 60 ticks.
        for (int s = 59; s >= 0; --s)
            verwacht << QStringLiteral("00:%1").arg(s, 2, 10, QLatin1Char('0'));
        for (int tik = 1; tik <= 60; ++tik) {
            v.tmrTijd_Timer();
            QCOMPARE(v.lblTijd->text(), verwacht[tik - 1]);
            QCOMPARE(v.lblTijd->text().size(), 5);
            QVERIFY(v.tmrTijd.isActive());
        }
        v.tmrBeeld_Timer();
        v.Punten(4); // standaard: 8 points
        const auto plek = v.Plek;

        QString titel, tekst;
        QMessageBox::Icon icoon = QMessageBox::NoIcon;
        bool timersStil = false;
        // Queued before the 61st tick, which brings the end message. The handler records the
        // message and whether both timers had already stopped by then.
        BeantwoordModaal([&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            QVERIFY(box);
            titel = box->windowTitle();
            tekst = box->text();
            icoon = box->icon();
            timersStil = !v.tmrBeeld.isActive() && !v.tmrTijd.isActive();
            box->accept();
        });
        v.tmrTijd_Timer(); // the 61st
        QCOMPARE(titel, QStringLiteral("JE SCORE IS ..."));
        QCOMPARE(tekst, QStringLiteral("Je score is : 8\n\nKies in het Menu\nvoor de 'Hoogste scores' of voor 'Opnieuw spelen'."));
        QCOMPARE(icoon, QMessageBox::Information);
        QVERIFY(timersStil);

        // The ended state: animals of the last spawn stay, disarmed; SpelBezig stays true.
        QVERIFY(staat.SpelBezig);
        // The clock stays at 00:00 and the score at the 8 points from the hit above: 4 base points
        // times 2 at standard speed.
        QCOMPARE(v.lblTijd->text(), QStringLiteral("00:00"));
        QCOMPARE(v.lblScore->text(), QStringLiteral("8"));
        for (int k : plek) {
            QVERIFY(v.imgDier[k]->isVisible());
            QVERIFY(!v.imgDier[k]->isGewapend());
        }
        // A real click on a frozen animal scores nothing and plays no hit clip.
        speler.gespeeld.clear();
        QTest::mouseClick(v.imgDier[plek[0]], Qt::LeftButton, {}, QPoint(16, 16));
        QCOMPARE(v.Score, 8);
        QVERIFY(speler.gespeeld.empty());

        // "Opnieuw spelen" starts the count again from 59 seconds.
        v.mnuOpnieuw->trigger();
        QCOMPARE(v.lblTijd->text(), QStringLiteral("01:00"));
        v.tmrTijd_Timer();
        QCOMPARE(v.lblTijd->text(), QStringLiteral("00:59"));
    }

    void spelZonderTreffersEindigtMetNul()
    {
        auto& v = Maak();
        v.cmdStarten->click();
        // Sixty ticks run the clock to 00:00 with no hit; the 61st, below, ends the game.
        for (int tik = 0; tik < 60; ++tik)
            v.tmrTijd_Timer();
        QString tekst;
        BeantwoordModaal([&](QDialog* d) { tekst = qobject_cast<QMessageBox*>(d)->text(); d->accept(); });
        v.tmrTijd_Timer();
        // With no hit the message starts with a score of 0.
        QVERIFY(tekst.startsWith(QStringLiteral("Je score is : 0\n")));
    }

    void klokTekstRegels()
    {
        // Traced: (1, -1) shows 01:59 and keeps the minute; (1, 0) shows 01:00 and leaves (0, -1),
        // from which the next tick shows 00:59.
        qint16 m = 1, s = -1;
        QCOMPARE(Regels::KlokTik(m, s), QStringLiteral("01:59"));
        QCOMPARE(m, qint16(1));
        m = 1; s = 0;
        QCOMPARE(Regels::KlokTik(m, s), QStringLiteral("01:00"));
        QCOMPARE(m, qint16(0));
        QCOMPARE(s, qint16(-1));
        QCOMPARE(Regels::KlokTik(m, s), QStringLiteral("00:59"));
    }

    // --- hits and misses ---

    void puntenTabel_data()
    {
        QTest::addColumn<int>("cel");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("snelheid");
        QTest::addColumn<int>("punten");
        // 25 × 5 × 3 = 375 rows. Expected points are the base points of row cel / 5 under the
        // variant, times the speed factor 1, 2 or 3. For example, cell 12, variant 4, fast gives
        // PuntenTabel[2][3] × 3 = 5 × 3 = 15.
        for (int cel = 0; cel < 25; ++cel)
            for (int variant = 1; variant <= 5; ++variant)
                for (int snelheid = 0; snelheid < 3; ++snelheid)
                    QTest::addRow("cel %d variant %d snelheid %d", cel, variant, snelheid)
                        << cel << variant << snelheid << PuntenTabel[cel / 5][variant - 1] * (snelheid + 1);
    }
    void puntenTabel()
    {
        QFETCH(int, cel);
        QFETCH(int, variant);
        QFETCH(int, snelheid);
        QFETCH(int, punten);
        auto& v = Maak();
        // Each variant's seed is searched for once and kept across all rows, because the search
        // starts from seed 1 every time.
        static std::array<quint64, 6> zaden{};
        if (!zaden[variant])
            zaden[variant] = ZaadVoorVariant(variant);
        v.optSnelheid[snelheid]->setChecked(true);
        v.cmdStarten->click();
        // The cell is shown by hand so the click counts as a hit without a spawn tick before it.
        v.imgDier[cel]->show();
        // Set after Starten and just before the click, so the click's draw is the first one from
        // the chosen seed and gives that variant.
        toeval = Toeval(zaden[variant], [] { return VasteKlok; });
        v.imgDier_Click(cel);
        QCOMPARE(v.Worp, variant);
        QCOMPARE(v.Score, punten);
        QCOMPARE(v.lblScore->text(), QString::number(punten));
    }
    void puntenTabelIsLatijnsVierkant()
    {
        // Within each variant the five rows give five different base points, which is the column
        // property of the table at the top.
        for (int v = 1; v <= 5; ++v) {
            QSet<int> perVariant;
            for (int rij = 0; rij < 5; ++rij)
                perVariant.insert(Regels::BasisPunten(rij * 5, v));
            QCOMPARE(perVariant.size(), 5);
        }
    }

    void variantenZijnGelijkVerdeeld()
    {
        auto& v = Maak();
        v.optSnelheid[0]->setChecked(true); // factor 1: the score grows by the base points
        v.cmdStarten->click();
        quint64 klok = 0;
        // The clock moves on by a fixed step at each read, so every draw mixes in a different
        // time.
        toeval = Toeval(7, [&klok] { return klok += 600000000; });
        constexpr int N = 2000;
        std::array<int, 6> telling{};
        std::array<int, 5> somPerRij{};
        for (int i = 0; i < N; ++i) {
            // Clicks cycle through cells 0, 5, 10, 15 and 20, the first cell of each row, so each
            // row gets N / 5 = 400 clicks.
            const int cel = (i % 5) * 5;
            v.imgDier[cel]->show();
            const int voor = v.Score;
            v.imgDier_Click(cel);
            ++telling[v.Worp];
            somPerRij[cel / 5] += v.Score - voor;
        }
        double chi2 = 0;
        for (int i = 1; i <= 5; ++i)
            chi2 += (telling[i] - N / 5.0) * (telling[i] - N / 5.0) / (N / 5.0);
        QVERIFY2(chi2 < 18.5, "variants not uniform"); // 0.999 quantile, 4 degrees of freedom
        QCOMPARE(telling[0], 0);
        // With the variant uniform over 1..5, each row averages (1+2+3+4+5) / 5 = 3 base points;
        // 0.25 either way is allowed.
        for (int rij = 0; rij < 5; ++rij)
            QVERIFY2(qAbs(somPerRij[rij] / double(N / 5) - 3.0) < 0.25, "a row does not average 3 points");
    }

    void treffer_volgorde()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        const int k = v.Plek[0];
        QString scoreTijdensClip;
        bool zichtbaarTijdensClip = false;
        // Looks at the window at the moment the hit clip plays: the new score must already show
        // and the animal must still be visible.
        speler.bijSpelen = [&](const Clip&) {
            scoreTijdensClip = v.lblScore->text();
            zichtbaarTijdensClip = v.imgDier[k]->isVisible();
        };
        QTest::mouseClick(v.imgDier[k], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(speler.gespeeld.size(), size_t(1));
        QCOMPARE(speler.gespeeld[0], v.PlofGeluid);
        QVERIFY(v.Score > 0);
        QCOMPARE(scoreTijdensClip, QString::number(v.Score));
        QVERIFY(zichtbaarTijdensClip);
        // After the clip the cell is hidden but stays armed, so a later spawn tick can use it
        // again.
        QVERIFY(v.imgDier[k]->isHidden());
        QVERIFY(v.imgDier[k]->isGewapend()); // the spawner may show it again

        // The top ten took the score, and the (hidden) top-ten window follows the file.
        const QByteArray bestand = LeesBestand(Pad("/Data/scores.dat"));
        // The hit goes into the file at once, under the player name at rank 1.
        QVERIFY(bestand.startsWith("\"vriendje\"," + QByteArray::number(v.Score) + "\r\n"));
        // The hit made the top-ten window without showing it; its list already holds the ten lines
        // from the file.
        QVERIFY(v.scoresVenster);
        QVERIFY(v.scoresVenster->isHidden());
        QCOMPARE(v.scoresVenster->lstScores->count(), 10);
        QVERIFY(v.scoresVenster->lstScores->item(0)->text().startsWith("1. vriendje"));

        // The hit cell stays hidden until a tick draws it again.
        v.tmrBeeld_Timer();
        QCOMPARE(v.imgDier[k]->isVisible(), std::find(v.Plek.begin(), v.Plek.end(), k) != v.Plek.end());
    }

    void trefferZonderSpelDoetNiets()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        const int k = v.Plek[0];
        v.mnuSnelheid->trigger(); // paused by a panel: SpelBezig false
        const QByteArray voor = LeesBestand(Pad("/Data/scores.dat"));
        QFile::remove(Pad("/Data/scores.dat"));
        SchrijfBestand(Pad("/Data/scores.dat"), voor);
        const int worp = v.Worp;
        v.imgDier_Click(k);
        QCOMPARE(v.Score, 0);
        QCOMPARE(v.Worp, worp);
        QVERIFY(speler.gespeeld.empty());
        QVERIFY(v.imgDier[k]->isVisible());
        QVERIFY(!v.scoresVenster);
        QCOMPARE(LeesBestand(Pad("/Data/scores.dat")), voor);
    }

    void geluidenUitMaaktStilMaarTeltWel()
    {
        auto& v = MaakZichtbaar();
        QVERIFY(v.mnuGeluid->isCheckable() && v.mnuGeluid->isChecked());
        v.mnuGeluid->trigger();
        QVERIFY(!v.mnuGeluid->isChecked());
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        const int k = v.Plek[0];
        v.imgDier_Click(k);
        v.img01_Click();
        QVERIFY(speler.gespeeld.empty());
        QVERIFY(v.Score > 0);
        QVERIFY(v.imgDier[k]->isHidden());
        QVERIFY(LeesBestand(Pad("/Data/scores.dat")).startsWith("\"vriendje\","));

        v.mnuGeluid->trigger(); // twice: ticked again, as at start
        QVERIFY(v.mnuGeluid->isChecked());
        v.img01_Click();
        QCOMPARE(speler.gespeeld.size(), size_t(1));
    }

    void misserSpeeltDropOokZonderSpel()
    {
        auto& v = MaakZichtbaar();
        // A real click on the bare board, before any game.
        QTest::mouseClick(v.img01, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(speler.gespeeld.size(), size_t(1));
        QCOMPARE(speler.gespeeld[0], v.DropGeluid);
        QCOMPARE(v.Score, 0);
        // The bottom strip swallows clicks: no sound, no score.
        QTest::mouseClick(v.Image2, Qt::LeftButton, {}, QPoint(20, 20));
        QTest::mouseClick(v.Image2, Qt::LeftButton, {}, QPoint(150, 60)); // over the score frame
        QCOMPARE(speler.gespeeld.size(), size_t(1));
    }

    void trefferOnderTiendePlaatsHerschrijftHetBestand()
    {
        auto& v = MaakZichtbaar();
        // Ten high scores, in a file with bare LF line ends: the rewrite makes them CR LF.
        QByteArray hoog;
        for (int i = 0; i < 10; ++i)
            hoog += "\"kampioen\"," + QByteArray::number(1000 - i) + "\n";
        SchrijfBestand(Pad("/Data/scores.dat"), hoog);
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        // The first hit scores at most 5 base points × 2 at standard speed = 10, below the lowest
        // stored 991. No rank changes, yet the file is written again, now with CR LF.
        v.imgDier_Click(v.Plek[0]);
        QByteArray verwacht = hoog;
        verwacht.replace("\n", "\r\n");
        QCOMPARE(LeesBestand(Pad("/Data/scores.dat")), verwacht);
    }

    void eenSpelVultDeTopTien()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        int treffers = 0;
        for (int tik = 0; tik < 30; ++tik) {
            v.tmrBeeld_Timer();
            for (int k : v.Plek)
                if (v.imgDier[k]->isVisible()) {
                    v.imgDier_Click(k);
                    ++treffers;
                }
        }
        // At least ten hits are needed for the ten ranks to be filled by this game alone.
        QVERIFY(treffers >= 10);
        // Every hit with a rising score enters: the game fills all ten ranks at rising scores.
        const QStringList regels = QString::fromLatin1(LeesBestand(Pad("/Data/scores.dat"))).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(regels.size(), 10);
        // Rank 1 holds the final score, because each hit raises the score and a higher score goes
        // in above the ones it beats.
        QCOMPARE(regels[0], "\"vriendje\"," + QString::number(v.Score));
        for (const QString& r : regels)
            QVERIFY(r.startsWith("\"vriendje\","));
    }

    // --- menu, panels and marquee ---

    void menuOpbouw()
    {
        auto& v = Maak();
        const auto menus = v.menuBar()->actions();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->text(), QStringLiteral("Menu : dit spel gebruiken"));
        QStringList items;
        for (QAction* a : v.mnuMenu->actions()) {
            items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            // No menu entry carries a keyboard shortcut.
            QVERIFY(a->shortcut().isEmpty());
        }
        QCOMPARE(items, (QStringList{"Opnieuw spelen", "-", "Instellingen", "-", "Hulp bij dit spel", "Hoogste scores", "-",
                                     "Geluiden aan / uit", "Muziek aan / uit", "Andere muziek", "-", "Over VELDAX", "-",
                                     "Stoppen"}));
        QStringList sub;
        for (QAction* a : v.mnuInstellen->actions())
            sub << a->text();
        QCOMPARE(sub, (QStringList{"Kies de diertjes", "Kies de snelheid"}));
        QVERIFY(v.mnuGeluid->isChecked());
        QVERIFY(!v.mnuMuziek->isCheckable());
    }

    void paneelPauzeertEnSluitenZetKlaar()
    {
        auto& v = MaakZichtbaar();
        v.cmdStarten->click();
        v.tmrBeeld_Timer();
        v.tmrTijd_Timer();
        v.mnuDiertjes->trigger();
        QVERIFY(v.fraInstellen1->isVisible());
        QVERIFY(!v.cmdStarten->isEnabled());
        QVERIFY(!staat.SpelBezig);
        v.optDier[2]->click();
        QCOMPARE(staat.DierSoort, 3); // at once, from the tag
        // Closing the panel returns the window to rest but keeps the chosen kind.
        QTest::mouseClick(v.cmdSluiten1, Qt::LeftButton);
        QVERIFY(v.fraInstellen1->isHidden());
        ControleerRust(v);
        QCOMPARE(staat.DierSoort, 3);
    }

    void beidePanelenOpen()
    {
        auto& v = MaakZichtbaar();
        v.mnuDiertjes->trigger();
        v.mnuSnelheid->trigger();
        QVERIFY(v.fraInstellen1->isVisible() && v.fraInstellen2->isVisible());
        // Closing one of the two panels enables Starten again, even though the other panel stays
        // open.
        v.cmdSluiten2->click();
        QVERIFY(v.cmdStarten->isEnabled());
        QVERIFY(v.fraInstellen1->isVisible());
        QVERIFY(v.fraInstellen2->isHidden());
    }

    void opnieuwSpelenMetOpenPaneel()
    {
        auto& v = MaakZichtbaar();
        v.mnuSnelheid->trigger();
        v.optSnelheid[2]->click(); // "snel": factor now, interval at the next reset
        v.mnuDiertjes->trigger();
        v.optDier[0]->click();
        v.mnuOpnieuw->trigger();
        QVERIFY(staat.SpelBezig);
        QVERIFY(v.fraInstellen1->isVisible() && v.fraInstellen2->isVisible());
        QVERIFY(!v.cmdStarten->isEnabled());
        // The restart keeps the old 900 ms interval while a panel is open; the 600 of "snel"
        // applies only once the panel is closed, below.
        QCOMPARE(v.tmrBeeld.interval(), 900);
        v.tmrBeeld_Timer();
        // The spawned animal uses the same pixmap as the first picture label in the animals panel.
        QCOMPARE(v.imgDier[v.Plek[0]]->plaatje().cacheKey(), v.fraInstellen1->findChildren<QLabel*>()[0]->pixmap().cacheKey());
        toeval = Toeval(ZaadVoorVariant(1), [] { return VasteKlok; });
        v.imgDier[0]->show();
        v.imgDier_Click(0); // row 0, variant 1, snel
        // Row 0 under variant 1 is PuntenTabel[0][0] = 1 base point, times 3 for fast: 3.
        QCOMPARE(v.Score, 3);
        v.cmdSluiten2->click();
        QCOMPARE(v.tmrBeeld.interval(), 600);
    }

    void titelLooptRond()
    {
        auto& v = Maak();
        const QString start = QString(29, ' ') + "  ZOEMVANGER";
        QCOMPARE(start.size(), 41);
        // Each tick moves the first character to the end, so after n ticks the title is the start
        // text rotated left by n mod 41.
        for (int n = 1; n <= 41; ++n) {
            v.tmrTitel_Timer();
            QCOMPARE(v.TitelTekst, start.mid(n % 41) + start.left(n % 41));
            QCOMPARE(v.windowTitle(), v.TitelTekst);
        }
        QCOMPARE(v.TitelTekst, start); // a full turn in 41 ticks
        for (int n = 0; n < 7; ++n)
            v.tmrTitel_Timer();
        // Starten puts the title back to its starting text, wherever the marquee stood; the next
        // tick rotates it again from there.
        v.cmdStarten->click();
        QCOMPARE(v.TitelTekst, start);
        v.tmrTitel_Timer();
        QCOMPARE(v.TitelTekst, start.mid(1) + start.left(1));
    }

    void hoogsteScoresToontHetVenster()
    {
        auto& v = MaakZichtbaar();
        QStringList gezien;
        // The top-ten window runs modally; Return presses its default button, Sluiten, which
        // accepts and closes it.
        BeantwoordModaal([&](QDialog* d) {
            auto* s = qobject_cast<frmScores*>(d);
            QVERIFY(s);
            for (int i = 0; i < s->lstScores->count(); ++i)
                gezien << s->lstScores->item(i)->text();
            QTest::keyClick(d, Qt::Key_Return);
        });
        v.mnuScores->trigger();
        QCOMPARE(gezien.size(), 10);
        // Rank 10 with an empty name reads "10." with no space, then 25 blanks of name padding,
        // four spaces and 0.
        QCOMPARE(gezien[9], QStringLiteral("10.") + QString(25, ' ') + "    0");
        // The window deletes itself when it closes, and the main window's handle to it then reads
        // null.
        QVERIFY(!v.scoresVenster); // closed and gone
        QVERIFY(v.isVisible());
    }
};

QTEST_MAIN(TestGame)
#include "tst_game.moc"
