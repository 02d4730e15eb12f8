/*
 * Centres a top-level window on the available area of its own screen, or of the primary screen
 * when it has none.
 */
#include "game/Scherm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Scherm {

void Centreer(QWidget* venster)
{
    QScreen* scherm = venster->screen() ? venster->screen() : QGuiApplication::primaryScreen();
    if (!scherm)
        return;
    QRect vak = venster->frameGeometry();
    // A window that has not been shown may report an empty frame, so its size hint is used
    // instead.
    if (vak.size().isEmpty())
        vak.setSize(venster->sizeHint());
    vak.moveCenter(scherm->availableGeometry().center());
    venster->move(vak.topLeft());
}

} // namespace Scherm
