/*
 * Paints one picture, stretched or at natural size over an optional background colour, and turns a
 * left-button press into geklikt while armed.
 */
#include "game/KlikBeeld.h"

#include <QMouseEvent>
#include <QPainter>

KlikBeeld::KlikBeeld(Maat m, QWidget* parent) : QWidget(parent), maat(m)
{
    // A stretched picture fills the whole widget, so Qt need not clear behind it first.
    setAttribute(Qt::WA_OpaquePaintEvent, maat == Maat::Uitgerekt);
}

void KlikBeeld::setPlaatje(const QPixmap& nieuw)
{
    pm = nieuw;
    update();
}

void KlikBeeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (achtergrond.isValid())
        p.fillRect(rect(), achtergrond);
    if (pm.isNull())
        return;
    if (maat == Maat::Uitgerekt) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(rect(), pm);
    } else {
        p.drawPixmap(0, 0, pm);
    }
}

void KlikBeeld::mousePressEvent(QMouseEvent* e)
{
    if (!gewapend || e->button() != Qt::LeftButton) {
        // An ignored press goes on to the parent widget.
        e->ignore();
        return;
    }
    e->accept();
    emit geklikt();
}
