#pragma once

#include <QtGlobal>
#include <functional>

// The program's one random generator: xoshiro256** (Blackman and Vigna), seeded through
// splitmix64. It yields r with 0 <= r < 1 from the top 53 bits of each output, so every double
// it returns is exactly representable and never reaches 1.
//
// The board "mixes the time of day in" before it draws: the clock reading is folded into the
// state rather than replacing it, so two mixes in the same millisecond still give fresh draws.
// The clock is a parameter so that tests can fix it and get repeatable games.
class Toeval {
public:
    using Klok = std::function<quint64()>;

    explicit Toeval(quint64 zaad, Klok klok = TijdVanDeDag);

    double Rnd();
    // A whole number from a to b inclusive: floor(r * (b - a + 1)) + a.
    int Tussen(int a, int b);
    void MengTijd();

    // Nanoseconds since local midnight, from the system clock.
    static quint64 TijdVanDeDag();

private:
    quint64 Volgende();
    quint64 s[4];
    Klok klok;
};
