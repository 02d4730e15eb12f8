#include "app/frmIntro.h"

#include "app/modZoemvanger.h"
#include "game/Beelden.h"
#include "game/Scherm.h"
#include "game/frmZoemvanger.h"
#include "sound/ClipSpeler.h"

#include <QApplication>
#include <QInputDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel* Tekst(QWidget* ouder, const QString& tekst, QRect vak, qreal punten, const QColor& kleur,
              Qt::Alignment uitlijning, bool omslaan = false)
{
    auto* l = new QLabel(tekst, ouder);
    l->setTextFormat(Qt::PlainText);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kleur);
    l->setPalette(pal);
    l->setAlignment(uitlijning);
    // Liberation Sans stands in for Arial and runs a hair wider here and there: a centred title
    // that would lose its ends shrinks just enough to fit its box.
    l->setWordWrap(omslaan);
    if ((uitlijning & Qt::AlignHCenter) && !omslaan)
        while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(tekst) > vak.width()) {
            f.setPointSizeF(f.pointSizeF() - 0.25);
            l->setFont(f);
        }
    l->setGeometry(vak);
    return l;
}

} // namespace

frmIntro::frmIntro(Omgeving omgeving, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint), omg(omgeving)
{
    // No title bar and no taskbar entry; the raised panel stands in for the fixed dialog border.
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFixedSize(506 + 4, 359 + 4);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    auto* FrameIntro = new QFrame(this);
    FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
    FrameIntro->setGeometry(2 + 16, 2 + 8, 472, 334);

    auto* logo = new QLabel(FrameIntro);
    logo->setGeometry(8, 16, 217, 145);
    logo->setPixmap(Beelden::Svg(QStringLiteral("veldax"), QSize(217, 145), qApp->devicePixelRatio()));

    const QColor rood(0xFF, 0x00, 0x00), groen(0x00, 0x80, 0x00), blauw(0x00, 0x00, 0xFF);
    Tekst(FrameIntro, QStringLiteral("Even"), {296, 8, 102, 51}, 32.25, rood, Qt::AlignCenter);
    Tekst(FrameIntro, QStringLiteral("Spelen"), {280, 48, 142, 51}, 32.25, rood, Qt::AlignCenter);
    Tekst(FrameIntro, QStringLiteral("Zoemvanger"), {242, 96, 212, 51}, 32.25, groen, Qt::AlignCenter);
    Tekst(FrameIntro, QStringLiteral("Versie 1.0"), {304, 152, 75, 19}, 12, blauw, Qt::AlignLeft | Qt::AlignTop);
    Tekst(FrameIntro,
                           QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO VELDAX\" VOOR MEER UITLEG."),
                           {64, 232, 337, 41}, 9.75, blauw, Qt::AlignHCenter | Qt::AlignTop, true);
    Tekst(FrameIntro, QStringLiteral("Met dank aan : juf Els, meester Bram en groep 3"), {48, 280, 393, 25}, 9.75, rood,
          Qt::AlignLeft | Qt::AlignTop);

    Timer1.setInterval(3000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
}

QString frmIntro::PromptTekst()
{
    return QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\n"
                          "\n"
                          "Gebruik in dit scherm even de knop 'HELP'\n"
                          "voor iets meer uitleg bij dit programma.");
}

QString frmIntro::NaamUitAntwoord(const QString& antwoord)
{
    return antwoord.isEmpty() ? QStringLiteral("vriendje") : antwoord;
}

void frmIntro::showEvent(QShowEvent* e)
{
    QFrame::showEvent(e);
    if (!gecentreerd) {
        gecentreerd = true;
        Scherm::Centreer(this);
        Timer1.start(); // three seconds from the moment the splash is on screen
    }
}

void frmIntro::Timer1_Timer()
{
    if (opgestart)
        return;
    opgestart = true;
    Timer1.stop();

    // The sound device opens now rather than before the splash, so the splash comes up without
    // waiting for it. The music host and the opening tune start here too, before the main window.
    omg.speler.Voorbereiden();

    hoofdvenster = new frmZoemvanger(omg);
    hoofdvenster->setAttribute(Qt::WA_DeleteOnClose);
    hoofdvenster->show();

    QInputDialog prompt(hoofdvenster);
    prompt.setWindowTitle(PromptTitel());
    prompt.setLabelText(PromptTekst());
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setTextValue(QString());
    prompt.setOkButtonText(QStringLiteral("OK"));
    prompt.setCancelButtonText(QStringLiteral("Annuleren"));
    const bool ok = prompt.exec() == QDialog::Accepted;
    omg.staat.SpelerNaam = NaamUitAntwoord(ok ? prompt.textValue() : QString());

    close();
}
