// Paints the cork board the animals walk on: maakkurk <out.jpg>
//
// The picture is drawn at twice the board size (465 x 537) so it stays sharp on
// high-DPI screens. Everything comes from one fixed seed, so every build gives
// the same bytes-for-bytes picture as long as Qt's JPEG writer does.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Breedte = 930;
constexpr int Hoogte = 1074;
constexpr int JpegKwaliteit = 90;
constexpr std::uint64_t Zaad = 0x5A4F454D4B55524BULL;

// Warm tan, the colour cork has under a classroom lamp.
const QColor Basis(198, 152, 100);

// The board must stay calm: the 32 px animals have to stand out at a glance,
// so granules only shift the base a little and never get near black or white.
constexpr int AantalKorrels = 70000;   // dense enough that the whole sheet is made of crumbs
constexpr double KleinsteKorrel = 0.8;
constexpr double GrootsteKorrel = 5.5;
constexpr int KorrelAlphaMin = 22;
constexpr int KorrelAlphaMax = 80;
constexpr int AantalGaatjes = 900;   // the dark pits between granules that make cork look like cork
constexpr int KorrelRuis = 5;        // per-pixel grain, in 0..255 steps

constexpr int LijstDikte = 14;       // wooden frame; thin so it does not eat the playing field

// Own generator instead of QRandomGenerator so the picture never changes when
// the library picks another algorithm.
class Toeval
{
public:
    explicit Toeval(std::uint64_t zaad) : m_toestand(zaad) {}

    std::uint64_t volgende()
    {
        // splitmix64
        std::uint64_t z = (m_toestand += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    double tussen(double laag, double hoog)
    {
        return laag + (hoog - laag) * (double(volgende() >> 11) / double(1ULL << 53));
    }

    int geheel(int laag, int hoog) { return laag + int(volgende() % std::uint64_t(hoog - laag + 1)); }

private:
    std::uint64_t m_toestand;
};

// Smooth value noise on a coarse grid: gives the board large, soft patches
// of slightly lighter and darker cork, as a real sheet has.
class Vlekken
{
public:
    Vlekken(Toeval &toeval, int cel) : m_cel(cel)
    {
        m_kolommen = Breedte / cel + 2;
        m_rijen = Hoogte / cel + 2;
        m_waarden.resize(std::size_t(m_kolommen * m_rijen));
        for (double &w : m_waarden)
            w = toeval.tussen(-1.0, 1.0);
    }

    double op(double x, double y) const
    {
        const double gx = x / m_cel;
        const double gy = y / m_cel;
        const int ix = int(gx);
        const int iy = int(gy);
        const double fx = zacht(gx - ix);
        const double fy = zacht(gy - iy);
        const double boven = meng(waarde(ix, iy), waarde(ix + 1, iy), fx);
        const double onder = meng(waarde(ix, iy + 1), waarde(ix + 1, iy + 1), fx);
        return meng(boven, onder, fy);
    }

private:
    static double zacht(double t) { return t * t * (3.0 - 2.0 * t); }
    static double meng(double a, double b, double t) { return a + (b - a) * t; }
    double waarde(int x, int y) const { return m_waarden[std::size_t(y * m_kolommen + x)]; }

    int m_cel;
    int m_kolommen = 0;
    int m_rijen = 0;
    std::vector<double> m_waarden;
};

int begrens(int waarde) { return std::clamp(waarde, 0, 255); }

void schilderOndergrond(QImage &beeld, Toeval &toeval)
{
    const Vlekken grof(toeval, 160);
    const Vlekken fijn(toeval, 28);
    for (int y = 0; y < Hoogte; ++y) {
        auto *rij = reinterpret_cast<QRgb *>(beeld.scanLine(y));
        for (int x = 0; x < Breedte; ++x) {
            const double verschuiving = 9.0 * grof.op(x, y) + 5.0 * fijn.op(x, y);
            rij[x] = qRgb(begrens(Basis.red() + int(verschuiving)),
                          begrens(Basis.green() + int(verschuiving * 0.85)),
                          begrens(Basis.blue() + int(verschuiving * 0.6)));
        }
    }
}

QColor korrelKleur(Toeval &toeval)
{
    // Dark, warm mid-tone and light crumbs, slightly more dark ones: cork reads
    // as compressed crumbs with shadows between them.
    const double soort = toeval.tussen(0.0, 1.0);
    const double diepte = toeval.tussen(0.0, 1.0);
    QColor kleur;
    if (soort < 0.45)
        kleur = QColor(int(150 - 25 * diepte), int(104 - 22 * diepte), int(62 - 16 * diepte));
    else if (soort < 0.7)
        kleur = QColor(int(196 + 14 * diepte), int(134 + 10 * diepte), int(72 + 8 * diepte));
    else
        kleur = QColor(int(222 + 12 * diepte), int(182 + 14 * diepte), int(128 + 14 * diepte));
    kleur.setAlpha(toeval.geheel(KorrelAlphaMin, KorrelAlphaMax));
    return kleur;
}

QPainterPath korrelVorm(Toeval &toeval, double straal)
{
    // An irregular polygon rather than a circle: round dots look like a
    // pattern, lumpy ones look like crumbs.
    QPainterPath vorm;
    const int hoeken = toeval.geheel(5, 8);
    const double start = toeval.tussen(0.0, 2.0 * M_PI);
    for (int i = 0; i < hoeken; ++i) {
        const double hoek = start + 2.0 * M_PI * i / hoeken;
        const double r = straal * toeval.tussen(0.65, 1.2);
        const QPointF punt(r * std::cos(hoek), r * std::sin(hoek) * toeval.tussen(0.7, 1.0));
        if (i == 0)
            vorm.moveTo(punt);
        else
            vorm.lineTo(punt);
    }
    vorm.closeSubpath();
    return vorm;
}

void strooiKorrels(QPainter &schilder, Toeval &toeval)
{
    schilder.setPen(Qt::NoPen);
    for (int i = 0; i < AantalKorrels; ++i) {
        // Squaring the draw favours small granules, with now and then a big one.
        const double t = toeval.tussen(0.0, 1.0);
        const double straal = KleinsteKorrel + (GrootsteKorrel - KleinsteKorrel) * t * t;
        const QPointF plek(toeval.tussen(-5, Breedte + 5), toeval.tussen(-5, Hoogte + 5));
        schilder.setBrush(korrelKleur(toeval));
        schilder.save();
        schilder.translate(plek);
        schilder.drawPath(korrelVorm(toeval, straal));
        schilder.restore();
    }
    for (int i = 0; i < AantalGaatjes; ++i) {
        const QPointF plek(toeval.tussen(0, Breedte), toeval.tussen(0, Hoogte));
        const double straal = toeval.tussen(0.7, 1.8);
        schilder.setBrush(QColor(92, 60, 34, toeval.geheel(70, 130)));
        schilder.drawEllipse(plek, straal, straal * toeval.tussen(0.6, 1.0));
    }
}

void voegKorrelRuisToe(QImage &beeld, Toeval &toeval)
{
    for (int y = 0; y < Hoogte; ++y) {
        auto *rij = reinterpret_cast<QRgb *>(beeld.scanLine(y));
        for (int x = 0; x < Breedte; ++x) {
            const int ruis = toeval.geheel(-KorrelRuis, KorrelRuis);
            rij[x] = qRgb(begrens(qRed(rij[x]) + ruis), begrens(qGreen(rij[x]) + ruis),
                          begrens(qBlue(rij[x]) + ruis));
        }
    }
}

void schilderLijst(QPainter &schilder, Toeval &toeval)
{
    const QColor hout(128, 84, 48);
    const QRectF buiten(0, 0, Breedte, Hoogte);
    const QRectF binnen = buiten.adjusted(LijstDikte, LijstDikte, -LijstDikte, -LijstDikte);

    QPainterPath lijst;
    lijst.addRect(buiten);
    lijst.addRect(binnen);
    lijst.setFillRule(Qt::OddEvenFill);
    schilder.fillPath(lijst, hout);

    // Grain lines running along each side of the frame.
    schilder.save();
    schilder.setClipPath(lijst);
    schilder.setBrush(Qt::NoBrush);
    for (int i = 0; i < 260; ++i) {
        QColor nerf = toeval.tussen(0.0, 1.0) < 0.5 ? QColor(96, 60, 32) : QColor(156, 108, 66);
        nerf.setAlpha(toeval.geheel(60, 140));
        schilder.setPen(QPen(nerf, toeval.tussen(0.6, 1.4)));
        const double d = toeval.tussen(1.0, LijstDikte - 1.0);
        const double a = toeval.tussen(0, std::max(Breedte, Hoogte));
        const double lengte = toeval.tussen(60, 260);
        switch (i % 4) {
        case 0: schilder.drawLine(QPointF(a, d), QPointF(a + lengte, d)); break;
        case 1: schilder.drawLine(QPointF(a, Hoogte - d), QPointF(a + lengte, Hoogte - d)); break;
        case 2: schilder.drawLine(QPointF(d, a), QPointF(d, a + lengte)); break;
        default: schilder.drawLine(QPointF(Breedte - d, a), QPointF(Breedte - d, a + lengte)); break;
        }
    }
    schilder.restore();

    // Light from the top-left: bright outer top/left edges, a soft shadow
    // where the frame meets the cork, so the board looks sunk into the frame.
    schilder.setBrush(Qt::NoBrush);
    schilder.setPen(QPen(QColor(190, 140, 92), 2));
    schilder.drawLine(QPointF(1, 1), QPointF(Breedte - 1, 1));
    schilder.drawLine(QPointF(1, 1), QPointF(1, Hoogte - 1));
    schilder.setPen(QPen(QColor(70, 44, 24), 2));
    schilder.drawLine(QPointF(1, Hoogte - 1), QPointF(Breedte - 1, Hoogte - 1));
    schilder.drawLine(QPointF(Breedte - 1, 1), QPointF(Breedte - 1, Hoogte - 1));
    for (int stap = 0; stap < 5; ++stap) {
        schilder.setPen(QPen(QColor(40, 24, 10, 70 - stap * 13), 1));
        const QRectF rand = binnen.adjusted(stap + 0.5, stap + 0.5, -stap - 0.5, -stap - 0.5);
        schilder.drawLine(rand.topLeft(), rand.topRight());
        schilder.drawLine(rand.topLeft(), rand.bottomLeft());
    }
    schilder.setPen(QPen(QColor(60, 36, 18), 1.5));
    schilder.drawRect(binnen);
}

} // namespace

int main(int argc, char *argv[])
{
    // Needed so Qt finds its JPEG image-format plugin.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maakkurk <uit.jpg>\n");
        return 2;
    }

    Toeval toeval(Zaad);
    QImage beeld(Breedte, Hoogte, QImage::Format_RGB32);
    schilderOndergrond(beeld, toeval);
    {
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        strooiKorrels(schilder, toeval);
    }
    voegKorrelRuisToe(beeld, toeval);
    {
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilderLijst(schilder, toeval);
    }

    const QString pad = QString::fromLocal8Bit(argv[1]);
    if (!beeld.save(pad, "JPG", JpegKwaliteit)) {
        std::fprintf(stderr, "zoemvanger: kan %s niet schrijven\n", argv[1]);
        return 1;
    }
    return 0;
}
