#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

// The built-in pictures, drawn as SVG and rendered at the pixel ratio of the screen so they stay
// crisp. A picture that cannot be rendered is named on standard error and comes back empty.
namespace Beelden {

QPixmap Svg(const QString& naam, QSize maat, qreal pixelRatio);

// The four animals by kind code 1 vlieg, 2 spin, 3 mier, 4 kever.
QString DierNaam(int soort);

// The hammer pointer; its striking face, the hot spot, lies at (6, 6) of its 32 x 32 picture.
QCursor Hamer(qreal pixelRatio);

} // namespace Beelden
