/*
 * Builds the shared state, random source and audio device, hands them with the program folder to
 * the splash, and runs the event loop.
 */
#include "app/frmIntro.h"
#include "app/modZoemvanger.h"
#include "game/Toeval.h"
#include "sound/AudioApparaat.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zoemvanger"));

    modZoemvanger staat;
    Toeval toeval(Toeval::TijdVanDeDag());
    AudioApparaat apparaat;
    Omgeving omgeving{QCoreApplication::applicationDirPath(), staat, toeval, apparaat};

    frmIntro intro(omgeving);
    // The splash lives on this stack frame, so Qt must not also delete it when it closes.
    intro.setAttribute(Qt::WA_DeleteOnClose, false);
    intro.show();
    return app.exec();
}
