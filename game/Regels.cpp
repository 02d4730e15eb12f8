/*
 * Pure rule functions with no widget state: points per hit, speed factors and spawn intervals, the
 * clock tick and the marquee step.
 */
#include "game/Regels.h"

namespace Regels {

int BasisPunten(int cel, int variant)
{
    static constexpr int tabel[5][5] = {
        {1, 2, 3, 4, 5},
        {2, 4, 5, 1, 3},
        {3, 1, 2, 5, 4},
        {4, 5, 1, 3, 2},
        {5, 3, 4, 2, 1},
    };
    if (cel < 0 || cel >= AantalCellen || variant < 1 || variant > 5)
        return 0;
    // The row is cel / 5, so cell 12 with variant 4 reads tabel[2][3] = 5; a cell or variant out
    // of range gives 0.
    return tabel[cel / 5][variant - 1];
}

int SnelheidsFactor(int snelheid)
{
    // Speeds 0, 1 and 2 give factors 1, 2 and 3; any other speed counts as 1.
    return snelheid >= 0 && snelheid <= 2 ? snelheid + 1 : 1;
}

int SpawnInterval(int snelheid)
{
    switch (snelheid) {
    case 0: return 1500;
    case 2: return 600;
    default: return 900;
    }
}

QString KlokTik(qint16& Minuten, qint16& Seconden)
{
    if (Seconden == -1)
        Seconden = 59;
    const QString sec = (Seconden < 10 ? QStringLiteral("0") : QString()) + QString::number(Seconden);
    const QString tekst = QStringLiteral("0") + QString::number(Minuten) + QLatin1Char(':') + sec;
    // Example: at 01:00 the tick shows "01:00", then Minuten becomes 0 and Seconden -1, which the
    // next tick mends to 59 and shows as "00:59".
    if (Minuten != 0 && Seconden == 0)
        --Minuten;
    --Seconden;
    return tekst;
}

QString Roteer(const QString& tekst)
{
    return tekst.isEmpty() ? tekst : tekst.mid(1) + tekst.at(0);
}

} // namespace Regels
