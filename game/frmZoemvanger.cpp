/*
 * Builds the game window and runs a round through three timers and the click handlers, all sharing
 * the fields declared in the header. Klaarzetten puts everything at rest and reads the chosen
 * animal and speed. NieuwSpel then arms the cells and starts the spawn and clock timers;
 * cmdStarten_Click runs the two in that order. While omg.staat.SpelBezig is true, tmrBeeld_Timer
 * shows animals and imgDier_Click scores a hit and writes it to the score file, until
 * tmrTijd_Timer ends the round at 00:00. The settings panels clear SpelBezig while they are open
 * and call Klaarzetten when they close.
 */
#include "game/frmZoemvanger.h"

#include "app/modZoemvanger.h"
#include "game/Beelden.h"
#include "game/KlikBeeld.h"
#include "game/Scherm.h"
#include "game/Toeval.h"
#include "scores/ScoreBestand.h"
#include "scores/frmScores.h"
#include "sound/ClipSpeler.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <cstdio>

namespace {

// Pixel sizes of the design; fonts are given in points at 96 dpi, as designed.
constexpr QSize BordMaat(465, 537);
const QColor Marine(0x00, 0x00, 0x80);
const QColor Donkerrood(0xC0, 0x00, 0x00);
const QColor Lichtgeel(0xFF, 0xFF, 0xC0);
const QColor Kurkkleur(0xB8, 0x8A, 0x58); // shown when the cork picture cannot be read

// setPointSizeF keeps fractional design sizes such as 15.75 points.
QFont Arial(qreal punten, bool vet = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(vet);
    return f;
}

// Creates a plain-text child label with fixed geometry. The colour goes through the palette's
// WindowText role, which QLabel draws its text with. Callers keep the returned pointer only for
// labels they change later.
QLabel* Etiket(QWidget* ouder, const QString& tekst, QRect vak, const QFont& font, const QColor& kleur,
               Qt::Alignment uitlijning = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = new QLabel(tekst, ouder);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(uitlijning);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kleur);
    l->setPalette(pal);
    l->setGeometry(vak);
    return l;
}

// A label sized to its text, growing to the right from its top-left corner.
void PasAanTekst(QLabel* l)
{
    l->resize(l->sizeHint());
}

} // namespace

// Order matters here. The animal pictures must exist before MaakPanelen copies them into the
// animal panel. Klaarzetten, at the end, needs the board, the cells, the labels and the panel
// buttons made before it.
frmZoemvanger::frmZoemvanger(Omgeving omgeving, QWidget* parent)
    : QMainWindow(parent), omg(omgeving)
{
    setWindowTitle(Regels::Titel());
    // A fixed single border with the title only: no control box, no minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // Each picture is rendered once at the application's device pixel ratio. Index 0 of dieren
    // stays empty, so species 1 to 4 index the array directly.
    const qreal dpr = qApp->devicePixelRatio();
    for (int soort = 1; soort <= 4; ++soort)
        dieren[soort] = Beelden::Svg(Beelden::DierNaam(soort), QSize(32, 32), dpr);
    hamer = Beelden::Hamer(dpr);
    scorePad = ScoreBestandPad(omg.programmaMap);

    MaakBord();
    MaakPanelen();
    MaakMenu();
    // The window is fixed to the size its layout needs, the board plus the menu bar, so the user
    // cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (QTimer* t : {&tmrTitel, &tmrBeeld, &tmrTijd})
        t->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    // tmrTijd also ticks every 600 ms, so the clock's 60 steps from 01:00 down to 00:00 take 36 s.
    tmrTitel.setInterval(600);
    tmrTijd.setInterval(600);
    // Klaarzetten, called below, sets this again from the chosen speed.
    tmrBeeld.setInterval(Regels::SpawnInterval(1));
    connect(&tmrTitel, &QTimer::timeout, this, &frmZoemvanger::tmrTitel_Timer);
    connect(&tmrBeeld, &QTimer::timeout, this, &frmZoemvanger::tmrBeeld_Timer);
    connect(&tmrTijd, &QTimer::timeout, this, &frmZoemvanger::tmrTijd_Timer);
    // Only the marquee starts here; tmrBeeld and tmrTijd wait for NieuwSpel.
    tmrTitel.start();

    Klaarzetten();
}

frmZoemvanger::~frmZoemvanger() = default;

void frmZoemvanger::MaakBord()
{
    // Children are stacked in the order they are made: the board picture at the bottom, the
    // settings panels (made later) on top.
    bord = new QWidget(this);
    bord->setFixedSize(BordMaat);
    bord->setAutoFillBackground(true);
    QPalette pal = bord->palette();
    pal.setColor(QPalette::Window, Qt::white);
    bord->setPalette(pal);
    setCentralWidget(bord);

    // The stretched picture covers the whole board beneath the cells. A click that misses every
    // animal lands on it and plays the drop sound.
    img01 = new KlikBeeld(KlikBeeld::Maat::Uitgerekt, bord);
    img01->setGeometry(QRect(QPoint(0, 0), BordMaat));
    connect(img01, &KlikBeeld::geklikt, this, &frmZoemvanger::img01_Click);

    // The cells are made after img01, so they lie above it. Each lambda captures its own k, so a
    // click passes that cell's index to imgDier_Click.
    for (int k = 0; k < Regels::AantalCellen; ++k) {
        auto* cel = new KlikBeeld(KlikBeeld::Maat::Natuurlijk, bord);
        cel->setGeometry(QRect(Regels::CelPositie[k], QSize(32, 32)));
        cel->hide();
        cel->setGewapend(false);
        connect(cel, &KlikBeeld::geklikt, this, [this, k] { imgDier_Click(k); });
        imgDier[k] = cel;
    }

    Shape26 = new QWidget(bord);
    Shape26->setObjectName(QStringLiteral("Shape26"));
    Shape26->setAttribute(Qt::WA_StyledBackground);
    Shape26->setStyleSheet(QStringLiteral("#Shape26 { background: #C0C0C0; border: 5px solid #000080; }"));
    // This framed grey panel sits behind the clock and score; the labels made after it are drawn
    // on top of it.
    Shape26->setGeometry(104, 376, 257, 145);

    Etiket(bord, QStringLiteral("de tijd :"), {128, 400, 93, 24}, Arial(15.75, true), Marine,
           Qt::AlignRight | Qt::AlignTop);
    lblTijd = Etiket(bord, Regels::KlokRust(), {248, 392, 97, 33}, Arial(20.25, true), Donkerrood);
    // The score label starts at a small size and is fitted to its text at once, so it grows
    // rightwards from x 248 as the score gains digits.
    lblScore = Etiket(bord, QStringLiteral("0"), {248, 424, 10, 10}, Arial(20.25, true), Donkerrood);
    PasAanTekst(lblScore);
    Etiket(bord, QStringLiteral("je score :"), {128, 432, 93, 24}, Arial(15.75, true), Marine,
           Qt::AlignRight | Qt::AlignTop);

    // The bottom strip takes the clicks there and does nothing with them.
    Image2 = new QWidget(bord);
    // The strip spans y 360 to 537, below the lowest cell (304 + 32 = 336), so it never covers an
    // animal.
    Image2->setGeometry(0, 360, 465, 177);
    Image2->setCursor(Qt::ArrowCursor);
    Image2->installEventFilter(this);

    // The button is made after Image2, so it lies above the strip and still receives its own
    // clicks.
    cmdStarten = new QPushButton(QStringLiteral("Starten"), bord);
    cmdStarten->setGeometry(184, 464, 89, 41);
    cmdStarten->setFont(Arial(15.75));
    cmdStarten->setStyleSheet(QStringLiteral("QPushButton { background: #FFFF00; border: 2px outset #C0C000; }"
                                             "QPushButton:pressed { border-style: inset; }"
                                             "QPushButton:disabled { color: #808080; }"));
    cmdStarten->setCursor(Qt::ArrowCursor);
    connect(cmdStarten, &QPushButton::clicked, this, &frmZoemvanger::cmdStarten_Click);
}

void frmZoemvanger::MaakPanelen()
{
    const QString paneelStijl = QStringLiteral(
        "QGroupBox { background: #FFFFC0; border: 2px groove #808080; margin-top: 0px; padding-top: 0px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px; top: 0px;"
        "  color: #000080; background: #FFFFC0; padding: 0 2px; }"
        "QRadioButton { background: #FFFFC0; color: #C00000; }"
        "QPushButton { background: #00FFFF; border: 2px outset #00B0B0; }"
        "QPushButton:pressed { border-style: inset; }");

    // Panels start hidden; only the two settings menu items show them.
    auto maakPaneel = [&](const QString& titel, QRect vak) {
        auto* p = new QGroupBox(titel, bord);
        p->setFont(Arial(12, true));
        p->setStyleSheet(paneelStijl);
        p->setGeometry(vak);
        p->setCursor(Qt::ArrowCursor);
        p->hide();
        return p;
    };
    auto maakKnop = [&](QGroupBox* p, const QString& tekst, QRect vak) {
        auto* o = new QRadioButton(tekst, p);
        o->setFont(Arial(12, true));
        o->setGeometry(vak);
        return o;
    };
    auto maakSluiten = [&](QGroupBox* p, QRect vak) {
        auto* b = new QPushButton(QStringLiteral("Sluiten"), p);
        b->setFont(Arial(15.75));
        b->setGeometry(vak);
        return b;
    };

    fraInstellen1 = maakPaneel(QStringLiteral("Kies de diertjes :"), {144, 80, 185, 281});
    const char* dierTeksten[5] = {"vliegen", "spinnen", "mieren", "kevers", "alles gemengd"};
    auto* groepDier = new QButtonGroup(this);
    // Each animal button carries its species number 1 to 5 as the string property "Tag", which
    // GekozenDier and optDier_Click turn back into an int; 5 means mixed.
    for (int i = 0; i < 5; ++i) {
        // "alles gemengd" gets the wider box because its text is longer and no picture sits beside
        // it at x 120.
        optDier[i] = maakKnop(fraInstellen1, QString::fromLatin1(dierTeksten[i]),
                              {16, 40 + 40 * i, i == 4 ? 145 : 89, 25});
        optDier[i]->setProperty("Tag", QString::number(i + 1));
        groepDier->addButton(optDier[i], i);
        connect(optDier[i], &QRadioButton::clicked, this, [this, i] { optDier_Click(i); });
    }
    // Species 1 to 4 each get a picture at x 120, in line with the first four buttons.
    for (int soort = 1; soort <= 4; ++soort) {
        auto* plaatje = new QLabel(fraInstellen1);
        plaatje->setPixmap(dieren[soort]);
        plaatje->setGeometry(120, 32 + 40 * (soort - 1), 32, 32);
    }
    cmdSluiten1 = maakSluiten(fraInstellen1, {48, 240, 81, 33});
    connect(cmdSluiten1, &QPushButton::clicked, this, &frmZoemvanger::cmdSluiten1_Click);

    // Made second, so it lies above the animal panel where they overlap.
    fraInstellen2 = maakPaneel(QStringLiteral("Kies de snelheid :"), {144, 192, 185, 169});
    const char* snelheidTeksten[3] = {"langzaam", "standaard", "snel"};
    auto* groepSnelheid = new QButtonGroup(this);
    // The speed buttons have no click handler; GekozenSnelheid reads the checked one when
    // Klaarzetten runs and at every hit.
    for (int i = 0; i < 3; ++i) {
        optSnelheid[i] = maakKnop(fraInstellen2, QString::fromLatin1(snelheidTeksten[i]), {16, 32 + 32 * i, 137, 25});
        groepSnelheid->addButton(optSnelheid[i], i);
    }
    cmdSluiten2 = maakSluiten(fraInstellen2, {48, 128, 81, 33});
    connect(cmdSluiten2, &QPushButton::clicked, this, &frmZoemvanger::cmdSluiten2_Click);

    // These defaults, mixed animals and standard speed, match the fallbacks of GekozenDier and
    // GekozenSnelheid.
    optDier[4]->setChecked(true);
    optSnelheid[1]->setChecked(true);
}

void frmZoemvanger::MaakMenu()
{
    mnuMenu = menuBar()->addMenu(QStringLiteral("Menu : dit spel gebruiken"));
    mnuOpnieuw = mnuMenu->addAction(QStringLiteral("Opnieuw spelen"));
    mnuMenu->addSeparator();
    mnuInstellen = mnuMenu->addMenu(QStringLiteral("Instellingen"));
    mnuDiertjes = mnuInstellen->addAction(QStringLiteral("Kies de diertjes"));
    mnuSnelheid = mnuInstellen->addAction(QStringLiteral("Kies de snelheid"));
    mnuMenu->addSeparator();
    mnuHelp = mnuMenu->addAction(QStringLiteral("Hulp bij dit spel"));
    mnuScores = mnuMenu->addAction(QStringLiteral("Hoogste scores"));
    mnuMenu->addSeparator();
    mnuGeluid = mnuMenu->addAction(QStringLiteral("Geluiden aan / uit"));
    // The item starts checked. Speel reads it before every clip, so toggling it takes effect at
    // once.
    mnuGeluid->setCheckable(true);
    mnuGeluid->setChecked(true);
    mnuMuziek = mnuMenu->addAction(QStringLiteral("Muziek aan / uit"));
    mnuAndereMuziek = mnuMenu->addAction(QStringLiteral("Andere muziek"));
    mnuMenu->addSeparator();
    mnuInfo = mnuMenu->addAction(QStringLiteral("Over VELDAX"));
    mnuMenu->addSeparator();
    mnuSluiten = mnuMenu->addAction(QStringLiteral("Stoppen"));

    connect(mnuOpnieuw, &QAction::triggered, this, &frmZoemvanger::mnuOpnieuw_Click);
    connect(mnuDiertjes, &QAction::triggered, this, &frmZoemvanger::mnuDiertjes_Click);
    connect(mnuSnelheid, &QAction::triggered, this, &frmZoemvanger::mnuSnelheid_Click);
    connect(mnuScores, &QAction::triggered, this, &frmZoemvanger::ToonScoresVenster);
    // Help, music, about and "Stoppen" are wired by the screens they open.
}

bool frmZoemvanger::eventFilter(QObject* obj, QEvent* e)
{
    // The bottom strip swallows every click, so nothing beneath it reacts.
    if (obj == Image2 && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
                          || e->type() == QEvent::MouseButtonDblClick))
        return true;
    // Returning true above stops the click at Image2. Every other event goes on to the normal
    // handling.
    return QMainWindow::eventFilter(obj, e);
}

void frmZoemvanger::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The window is centred only on its first show, so a window the user has moved is not pulled
    // back when shown again.
    if (!gecentreerd) {
        gecentreerd = true;
        Scherm::Centreer(this);
    }
}

int frmZoemvanger::GekozenSnelheid() const
{
    for (int i = 0; i < 3; ++i)
        if (optSnelheid[i]->isChecked())
            return i;
    // This returns the index 0 to 2 of the checked speed button, or 1 (standard) when none is
    // checked.
    return 1;
}

int frmZoemvanger::GekozenDier() const
{
    for (int i = 0; i < 5; ++i)
        if (optDier[i]->isChecked())
            return optDier[i]->property("Tag").toString().toInt();
    // This returns the Tag of the checked animal button (1 to 5), or 5 (mixed) when none is
    // checked.
    return 5;
}

void frmZoemvanger::LaadBordPlaatje()
{
    // The picture is read again on every Klaarzetten, so a file replaced on disk shows at the next
    // reset.
    const QString pad = omg.programmaMap + QStringLiteral("/Beeld/kurk.jpg");
    QPixmap kurk(pad);
    if (kurk.isNull()) {
        // The board stays playable on a plain cork colour.
        std::fprintf(stderr, "zoemvanger: bordplaatje %s ontbreekt of is onleesbaar; het bord krijgt een effen kleur\n",
                     qPrintable(pad));
        // The null pixmap is still passed on below, with the plain cork colour set as the
        // background.
        img01->setAchtergrond(Kurkkleur);
    } else {
        img01->setAchtergrond(QColor());
    }
    img01->setPlaatje(kurk);
}

const QPixmap& frmZoemvanger::DierPlaatje(int soort)
{
    // A species outside 1 to 4 falls back to picture 1, so the empty index 0 is never returned.
    return dieren[soort >= 1 && soort <= 4 ? soort : 1];
}

void frmZoemvanger::Speel(const Clip& clip)
{
    // Nothing plays when the sound menu item is unchecked or the clip is empty.
    if (mnuGeluid->isChecked() && !clip.isEmpty())
        omg.speler.Speel(clip);
}

void frmZoemvanger::Klaarzetten()
{
    // This puts the window at rest. The marquee restarts, and the clock and score go to zero. The
    // chosen animal and speed are applied, and every cell is disarmed and hidden. SpelBezig is
    // cleared before the timers stop, and both clips are loaded again from the program folder.
    TitelTekst = Regels::TitelStart();
    LaadBordPlaatje();
    bord->setCursor(hamer);
    Score = 0;
    lblScore->setText(QStringLiteral("0"));
    PasAanTekst(lblScore);
    Minuten = 0;
    Seconden = 0;
    lblTijd->setText(Regels::KlokRust());
    omg.staat.DierSoort = GekozenDier();
    // Speeds 0, 1 and 2 give 1500, 900 and 600 ms between spawns.
    tmrBeeld.setInterval(Regels::SpawnInterval(GekozenSnelheid()));
    for (KlikBeeld* cel : imgDier) {
        cel->setGewapend(false);
        cel->hide();
    }
    omg.staat.SpelBezig = false;
    cmdStarten->setEnabled(true);
    tmrBeeld.stop();
    tmrTijd.stop();
    PlofGeluid = LaadGeluid(omg.programmaMap, QStringLiteral("plof.wav"));
    DropGeluid = LaadGeluid(omg.programmaMap, QStringLiteral("drop.wav"));
}

// This starts a round without reading the settings again; only Klaarzetten does that. "Opnieuw
// spelen" therefore keeps the animal and speed of the last reset.
void frmZoemvanger::NieuwSpel()
{
    for (KlikBeeld* cel : imgDier) {
        cel->setGewapend(true);
        cel->hide();
    }
    Minuten = 0;
    // Seconden 59 while the label reads 01:00, so the first clock tick shows 00:59 (see KlokTik).
    Seconden = 59;
    lblTijd->setText(QStringLiteral("01:00"));
    Score = 0;
    lblScore->setText(QStringLiteral("0"));
    PasAanTekst(lblScore);
    // Both timer handlers return early until SpelBezig, set below, is true.
    tmrBeeld.start();
    tmrTijd.start();
    omg.staat.SpelBezig = true;
}

void frmZoemvanger::cmdStarten_Click()
{
    Klaarzetten();
    NieuwSpel();
}

void frmZoemvanger::tmrTitel_Timer()
{
    TitelTekst = Regels::Roteer(TitelTekst);
    setWindowTitle(TitelTekst);
}

void frmZoemvanger::tmrBeeld_Timer()
{
    if (!omg.staat.SpelBezig)
        return;
    // Each tick first hides the cells shown by the previous tick. Plek starts all zero, so the
    // first tick hides cell 0, which is already hidden.
    for (int k : Plek)
        imgDier[k]->hide();

    int soort = omg.staat.DierSoort;
    // In mixed mode every tick draws again: floor(r * 4) + 1 lies in 1 to 4. For example, r = 0.6
    // gives floor(2.4) + 1 = 3.
    if (soort == 5) {
        omg.toeval.MengTijd();
        Worp = int(std::floor(omg.toeval.Rnd() * 4)) + 1;
        soort = Worp;
    }
    const QPixmap& dier = DierPlaatje(soort);
    // All 25 cells get the same picture, hidden ones too, so whichever cells are shown next all
    // show the same species.
    for (KlikBeeld* cel : imgDier)
        cel->setPlaatje(dier);

    omg.toeval.MengTijd();
    for (int& k : Plek)
        k = int(std::floor(omg.toeval.Rnd() * Regels::AantalCellen));
    for (int k : Plek)
        imgDier[k]->show();
}

void frmZoemvanger::tmrTijd_Timer()
{
    if (!omg.staat.SpelBezig)
        return;
    // The round ends on the tick after the clock label first reads 00:00, so 00:00 stays on screen
    // for one tick.
    if (lblTijd->text() == Regels::KlokRust()) {
        tmrBeeld.stop();
        tmrTijd.stop();
        // The cells are disarmed but not hidden, so the last animals stay visible behind the
        // message.
        for (KlikBeeld* cel : imgDier)
            cel->setGewapend(false);
        QMessageBox boodschap(QMessageBox::Information, QStringLiteral("JE SCORE IS ..."),
                              QStringLiteral("Je score is : ") + QString::number(Score)
                                  + QStringLiteral("\n\nKies in het Menu\nvoor de 'Hoogste scores' of voor 'Opnieuw spelen'."),
                              QMessageBox::Ok, this);
        boodschap.setTextFormat(Qt::PlainText);
        // exec runs a modal loop. The spawn and clock timers were stopped first, so they do not
        // fire under it, while the marquee keeps turning.
        boodschap.exec();
        return;
    }
    lblTijd->setText(Regels::KlokTik(Minuten, Seconden));
}

void frmZoemvanger::imgDier_Click(int k)
{
    if (!omg.staat.SpelBezig)
        return;
    // A hit takes its base points from the cell's row and a draw of 1 to 5. Example: cell 12 is in
    // row 2; with Worp 4 the table gives 5, and at speed "snel" Punten adds 5 * 3 = 15.
    omg.toeval.MengTijd();
    Worp = omg.toeval.Tussen(1, 5);
    Punten(qint16(Regels::BasisPunten(k, Worp)));
    Speel(PlofGeluid);
    imgDier[k]->hide();
    // The file is read before adding, so tabel holds what is on disk. VoegToe then receives the
    // running score under the player's name. After saving, the file is read again so the hidden
    // scores list matches it.
    LeesScores();
    VoegScoreToe();
    BewaarScores();
    LeesScores();
}

void frmZoemvanger::img01_Click()
{
    Speel(DropGeluid);
}

void frmZoemvanger::Punten(qint16 basis)
{
    // The factor (1, 2 or 3) comes from the speed button checked at the moment of the hit.
    Score += basis * Regels::SnelheidsFactor(GekozenSnelheid());
    lblScore->setText(QString::number(Score));
    PasAanTekst(lblScore);
}

void frmZoemvanger::LeesScores()
{
    if (!scoresVenster) {
        // Made and loaded, not shown: from now on every hit keeps its list in step with the file.
        scoresVenster = new frmScores(omg.programmaMap, this);
    }
    // LeesScoreBestand leaves tabel as it was when the file is missing, unreadable or holds no
    // valid record; then the list is refilled from tabel.
    LeesScoreBestand(scorePad, tabel);
    VulScoreLijst(scoresVenster->lstScores, tabel);
}

void frmZoemvanger::VoegScoreToe()
{
    VoegToe(tabel, omg.staat.SpelerNaam, double(Score));
}

void frmZoemvanger::BewaarScores()
{
    // The result is not used. On failure BewaarScoreBestand keeps the old file in place and
    // reports on stderr.
    BewaarScoreBestand(scorePad, tabel);
}

void frmZoemvanger::ToonScoresVenster()
{
    if (!scoresVenster)
        scoresVenster = new frmScores(omg.programmaMap, this);
    scoresVenster->exec();
}

void frmZoemvanger::mnuOpnieuw_Click()
{
    NieuwSpel();
}

void frmZoemvanger::mnuDiertjes_Click()
{
    cmdStarten->setEnabled(false);
    // Play pauses while the panel is open: the timers keep firing, but their handlers and cell
    // clicks return early until Klaarzetten runs.
    omg.staat.SpelBezig = false;
    fraInstellen1->show();
}

void frmZoemvanger::mnuSnelheid_Click()
{
    cmdStarten->setEnabled(false);
    omg.staat.SpelBezig = false;
    fraInstellen2->show();
}

void frmZoemvanger::optDier_Click(int index)
{
    // The choice is stored at once; Klaarzetten reads it again from the buttons when the panel
    // closes.
    omg.staat.DierSoort = optDier[index]->property("Tag").toString().toInt();
}

void frmZoemvanger::cmdSluiten1_Click()
{
    fraInstellen1->hide();
    // Closing the panel resets the window. That re-enables Starten, applies the new animal and
    // speed, and ends any round in progress.
    Klaarzetten();
}

void frmZoemvanger::cmdSluiten2_Click()
{
    fraInstellen2->hide();
    Klaarzetten();
}
