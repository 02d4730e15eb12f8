#include "scores/frmScores.h"

#include "scores/ScoreBestand.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

struct Plek {
    int x, y, b, h;
};

// Client-area pixels; the list is relative to picDisabled.
constexpr Plek VensterMaat = {0, 0, 455, 286};
constexpr Plek Label3Plek = {56, 8, 81, 25};
constexpr Plek Label1Plek = {344, 8, 65, 24};
constexpr Plek picDisabledPlek = {16, 40, 417, 185};
// Wider than its container on purpose: the edge cuts off where a scroll bar would stand.
constexpr Plek lstScoresPlek = {0, 0, 513, 184};
constexpr Plek cmdSluitenPlek = {216, 232, 113, 47};

const QColor Achtergrond(0xE0, 0xE0, 0xE0);
const QColor Marine(0x00, 0x00, 0x80);
const QColor LijstAchtergrond(0xFF, 0xFF, 0xC0);
const QColor LijstTekst(0x00, 0x00, 0xC0);

// Ten rows of 18 fit inside the list's 184 pixels less its frame, so all ten ranks show at once;
// left to the font, Liberation Mono would take 19 a row and cut off rank 10.
constexpr int RegelHoogte = 18;

class VasteRegelHoogte : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& optie, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(optie, index).width(), RegelHoogte};
    }
};

void Zet(QWidget* w, const Plek& p)
{
    w->setGeometry(p.x, p.y, p.b, p.h);
}

QFont Lettertype(const QString& familie, qreal punten, bool vet = false, bool onderstreept = false)
{
    QFont f(familie);
    f.setPointSizeF(punten);
    f.setBold(vet);
    f.setUnderline(onderstreept);
    return f;
}

QLabel* Kop(QWidget* ouder, const QString& tekst, const Plek& plek, Qt::Alignment uitlijning)
{
    auto* l = new QLabel(ouder);
    l->setTextFormat(Qt::PlainText);
    l->setText(tekst);
    l->setFont(Lettertype(QStringLiteral("Arial"), 15.75, false, true));
    l->setAlignment(uitlijning | Qt::AlignTop);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Marine);
    l->setPalette(pal);
    l->setAutoFillBackground(false);
    Zet(l, plek);
    return l;
}

} // namespace

void VulScoreLijst(QListWidget* lijst, const TopTien& tabel)
{
    lijst->clear();
    for (int r = 0; r < 10; ++r)
        lijst->addItem(LijstRegel(r + 1, tabel.Namen[r], tabel.Scores[r]));
}

frmScores::frmScores(const QString& programmaMap, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , scoreBestand(ScoreBestandPad(programmaMap))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  ZOEMVANGER  -  DE  TOP  10"));
    setFixedSize(VensterMaat.b, VensterMaat.h);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Achtergrond);
    setPalette(pal);
    setAutoFillBackground(true);

    Label3 = Kop(this, QStringLiteral("Spelers"), Label3Plek, Qt::AlignLeft);
    Label1 = Kop(this, QStringLiteral("Punten"), Label1Plek, Qt::AlignRight);

    // Disabling the container rather than the list keeps the list from taking focus, selection,
    // scrolling or clicks; the list's palette below keeps its colours all the same.
    picDisabled = new QWidget(this);
    Zet(picDisabled, picDisabledPlek);
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    Zet(lstScores, lstScoresPlek);
    lstScores->setFont(Lettertype(QStringLiteral("Courier New"), 12, true));
    QPalette lijstPal = lstScores->palette();
    for (auto groep : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        lijstPal.setColor(groep, QPalette::Base, LijstAchtergrond);
        lijstPal.setColor(groep, QPalette::Text, LijstTekst);
    }
    lstScores->setPalette(lijstPal);
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores->setFocusPolicy(Qt::NoFocus);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setUniformItemSizes(true);
    lstScores->setItemDelegate(new VasteRegelHoogte(lstScores));

    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    Zet(cmdSluiten, cmdSluitenPlek);
    cmdSluiten->setFont(Lettertype(QStringLiteral("Arial"), 18));
    cmdSluiten->setDefault(true);
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::accept);

    // There may be no window manager to place it, so the window centres itself.
    QScreen* scherm = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (scherm) {
        const QRect g = scherm->geometry();
        move(g.x() + (g.width() - VensterMaat.b) / 2, g.y() + (g.height() - VensterMaat.h) / 2);
    }

    ToonScores();
}

void frmScores::ToonScores()
{
    lstScores->clear();
    LeesScoreBestand(scoreBestand, tabel);
    VulScoreLijst(lstScores, tabel);
}
