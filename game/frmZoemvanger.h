#pragma once

#include "game/Omgeving.h"
#include "game/Regels.h"
#include "scores/TopTien.h"
#include "sound/Geluid.h"

#include <QCursor>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>

class KlikBeeld;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QAction;
class QMenu;
class QPushButton;
class QRadioButton;
class frmScores;

// The main game window, the hub of the program: the board of 25 cells over the cork board, the
// clock and the score, "Starten", the menu, the two settings panels and the title marquee.
//
// Handlers are ordinary public member functions so that a test can drive a tick or a click
// directly; the widgets and timers are wired to them in the constructor.
class frmZoemvanger : public QMainWindow {
    Q_OBJECT
public:
    explicit frmZoemvanger(Omgeving omgeving, QWidget* parent = nullptr);
    ~frmZoemvanger() override;

    void Klaarzetten();
    void NieuwSpel();
    void Punten(qint16 basis);
    void LeesScores();
    void VoegScoreToe();
    void BewaarScores();
    void ToonScoresVenster(); // "Hoogste scores"

    // Handlers.
    void cmdStarten_Click();
    void imgDier_Click(int k);
    void img01_Click();
    void tmrBeeld_Timer();
    void tmrTijd_Timer();
    void tmrTitel_Timer();
    void mnuOpnieuw_Click();
    void mnuDiertjes_Click();
    void mnuSnelheid_Click();
    void optDier_Click(int index);
    void cmdSluiten1_Click();
    void cmdSluiten2_Click();

    // Window data.
    qint32 Score = 0;
    qint16 Minuten = 0;
    qint16 Seconden = 0;
    std::array<int, Regels::AantalPlekken> Plek{}; // slots 1 to 6 at 0 to 5
    int Worp = 0;
    Clip PlofGeluid;
    Clip DropGeluid;
    QString TitelTekst;
    TopTien tabel;  // Namen and Scores of the top ten

    // Controls, named as the design names them.
    QWidget* bord;                 // the client area
    KlikBeeld* img01;
    std::array<KlikBeeld*, Regels::AantalCellen> imgDier;
    QWidget* Shape26;
    QLabel* lblTijd;
    QLabel* lblScore;
    QWidget* Image2;
    QPushButton* cmdStarten;
    QGroupBox* fraInstellen1;
    QGroupBox* fraInstellen2;
    std::array<QRadioButton*, 5> optDier;
    std::array<QRadioButton*, 3> optSnelheid;
    QPushButton* cmdSluiten1;
    QPushButton* cmdSluiten2;
    QTimer tmrTitel;
    QTimer tmrBeeld;
    QTimer tmrTijd;

    // Menu.
    QMenu* mnuMenu;
    QAction* mnuOpnieuw;
    QMenu* mnuInstellen;
    QAction* mnuDiertjes;
    QAction* mnuSnelheid;
    QAction* mnuHelp;
    QAction* mnuScores;
    QAction* mnuGeluid;
    QAction* mnuMuziek;
    QAction* mnuAndereMuziek;
    QAction* mnuInfo;
    QAction* mnuSluiten;

    // The top-ten window while it exists; it deletes itself when closed.
    QPointer<frmScores> scoresVenster;

    int GekozenSnelheid() const;
    int GekozenDier() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void MaakBord();
    void MaakPanelen();
    void MaakMenu();
    void LaadBordPlaatje();
    const QPixmap& DierPlaatje(int soort);
    void Speel(const Clip& clip);

    Omgeving omg;
    std::array<QPixmap, 5> dieren; // 1 to 4: vlieg, spin, mier, kever; rendered once
    QCursor hamer;
    QString scorePad; // asked once: finding it probes the disk
    bool gecentreerd = false;
};
