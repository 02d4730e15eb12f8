#pragma once

#include <QPixmap>
#include <QWidget>

// A picture that reacts to a click: the board picture (stretched over its box) and the 25 cells
// (drawn at their natural size). Unlike a disabled QLabel it keeps its colours when disarmed,
// because the animals of the last spawn stay in view after a game has ended.
//
// A click counts on the press of the left button: in a reflex game the animal may be gone by the
// time the button comes up.
class KlikBeeld : public QWidget {
    Q_OBJECT
public:
    enum class Maat { Natuurlijk, Uitgerekt };

    explicit KlikBeeld(Maat maat, QWidget* parent = nullptr);

    void setPlaatje(const QPixmap& pm);
    const QPixmap& plaatje() const { return pm; }

    // A disarmed picture lets clicks pass to its parent without reacting.
    void setGewapend(bool aan) { gewapend = aan; }
    bool isGewapend() const { return gewapend; }

    void setAchtergrond(const QColor& kleur) { achtergrond = kleur; update(); }

signals:
    void geklikt();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Maat maat;
    QPixmap pm;
    QColor achtergrond;
    bool gewapend = true;
};
