/*
 * Implements the generator declared in Toeval.h. splitmix64 spreads the seed over the four state
 * words, and Volgende advances xoshiro256** by one step. Rnd and Tussen shape its output, and
 * MengTijd folds a clock reading into the state before a draw.
 */
#include "game/Toeval.h"

#include <QDateTime>
#include <QTime>
#include <chrono>
#include <cmath>

namespace {

quint64 splitmix64(quint64& x)
{
    quint64 z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// This rotation holds only for k from 1 to 63; the callers use 7 and 45.
quint64 rotl(quint64 x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

Toeval::Toeval(quint64 zaad, Klok k) : klok(std::move(k))
{
    for (auto& w : s)
        w = splitmix64(zaad);
}

quint64 Toeval::Volgende()
{
    const quint64 result = rotl(s[1] * 5, 7) * 9;
    const quint64 t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

double Toeval::Rnd()
{
    return double(Volgende() >> 11) * 0x1.0p-53;
}

int Toeval::Tussen(int a, int b)
{
    // Example: Tussen(1, 5) with r = 0.73 gives floor(0.73 * 5) + 1 = floor(3.65) + 1 = 4.
    return int(std::floor(Rnd() * double(b - a + 1))) + a;
}

void Toeval::MengTijd()
{
    quint64 x = klok ? klok() : 0;
    for (auto& w : s)
        w ^= splitmix64(x);
    if ((s[0] | s[1] | s[2] | s[3]) == 0) // the one state xoshiro cannot leave
        s[0] = 1;
}

quint64 Toeval::TijdVanDeDag()
{
    const auto nu = std::chrono::system_clock::now().time_since_epoch();
    const quint64 ns = quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(nu).count());
    const quint64 msMiddernacht = quint64(QTime::currentTime().msecsSinceStartOfDay());
    // Milliseconds from the local clock are scaled to nanoseconds, and the sub-millisecond
    // nanoseconds of a separate system-clock reading are added.
    return msMiddernacht * 1000000ull + ns % 1000000ull;
}
