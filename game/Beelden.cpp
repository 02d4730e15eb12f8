/*
 * Renders the built-in SVG pictures from the resource folder into pixmaps at the screen's pixel
 * ratio, names the animal kinds, and builds the hammer cursor from one of those pictures.
 */
#include "game/Beelden.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace Beelden {

QPixmap Svg(const QString& naam, QSize maat, qreal pixelRatio)
{
    const QString bron = QStringLiteral(":/beeld/") + naam + QStringLiteral(".svg");
    QSvgRenderer svg(bron);
    if (!svg.isValid()) {
        std::fprintf(stderr, "zoemvanger: ingebouwd plaatje %s ontbreekt\n", qPrintable(bron));
        return QPixmap();
    }
    // A ratio below 1 is raised to 1, so a picture never gets fewer pixels than its logical size;
    // at ratio 2 a 217 x 145 picture renders as 434 x 290.
    const qreal r = pixelRatio < 1 ? 1 : pixelRatio;
    QPixmap pm(maat * r);
    // A new pixmap's contents are undefined, so it is cleared first.
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    pm.setDevicePixelRatio(r);
    return pm;
}

QString DierNaam(int soort)
{
    switch (soort) {
    case 1: return QStringLiteral("vlieg");
    case 2: return QStringLiteral("spin");
    case 3: return QStringLiteral("mier");
    case 4: return QStringLiteral("kever");
    // Any other code, such as 5 for mixed, gives an empty name.
    default: return QString();
    }
}

QCursor Hamer(qreal pixelRatio)
{
    const QPixmap pm = Svg(QStringLiteral("hamer"), QSize(32, 32), pixelRatio);
    // Without the hammer picture the pointing hand is used.
    if (pm.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(pm, 6, 6);
}

} // namespace Beelden
