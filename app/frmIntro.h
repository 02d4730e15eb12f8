#pragma once

#include "game/Omgeving.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

class frmZoemvanger;

// The splash. Three seconds after it is shown it sets up the rest of the program in one go:
// the main game window, the name prompt, and then it closes itself.
class frmIntro : public QFrame {
    Q_OBJECT
public:
    explicit frmIntro(Omgeving omgeving, QWidget* parent = nullptr);

    // The start-up step, on the first tick of Timer1. It acts once: the name prompt runs the
    // event loop, and a tick that comes while the prompt is open must not start a second game.
    void Timer1_Timer();

    // The name as the player typed it; empty, which Cancel also gives, becomes "vriendje".
    static QString NaamUitAntwoord(const QString& antwoord);

    static QString PromptTitel() { return QStringLiteral("JE NAAM IS ..."); }
    static QString PromptTekst();

    QTimer Timer1;
    QPointer<frmZoemvanger> hoofdvenster;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Omgeving omg;
    bool opgestart = false;
    bool gecentreerd = false;
};
