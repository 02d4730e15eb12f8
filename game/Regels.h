#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

// The rules of play, free of widgets and timers.
namespace Regels {

constexpr int AantalCellen = 25;
constexpr int AantalPlekken = 6;  // animals shown per spawner tick

// Top-left corner of each cell on the board, by cell index; row 0 (cells 0 to 4) lies nearest the
// bottom of the board.
constexpr QPoint CelPositie[AantalCellen] = {
    {56, 288}, {133, 304}, {216, 288}, {285, 304}, {384, 288},
    {37, 232}, {114, 248}, {186, 232}, {282, 240}, {352, 232},
    {56, 168}, {130, 184}, {210, 168}, {298, 184}, {370, 168},
    {37, 104}, {114, 128}, {186, 104}, {282, 120}, {352, 104},
    {53, 32},  {128, 56},  {210, 32},  {280, 56},  {376, 32},
};

// Base points of a hit by row of the cell and variant 1 to 5. A Latin square: every row is worth
// 3 on average, and which row pays most changes from hit to hit.
int BasisPunten(int cel, int variant);

// Speed options 0 "langzaam", 1 "standaard", 2 "snel".
int SnelheidsFactor(int snelheid);
int SpawnInterval(int snelheid); // ms

// One tick of the game clock on Minuten and Seconden; gives the text the label shows after it.
// Seconden may stand at -1 between two ticks, which is why the tick starts by mending it.
QString KlokTik(qint16& Minuten, qint16& Seconden);

// The label text when the clock is at rest: "00:00".
inline QString KlokRust() { return QStringLiteral("00:00"); }

// The designed window title, and the marquee text that every reset starts from: the title led by
// blanks to 41 characters, so that a full turn of the marquee takes 41 ticks (24.6 s).
constexpr int TitelLengte = 41;
inline QString Titel() { return QStringLiteral("  ZOEMVANGER"); }
inline QString TitelStart() { return Titel().rightJustified(TitelLengte, QLatin1Char(' ')); }
// One marquee step: the first character moves to the end.
QString Roteer(const QString& tekst);

} // namespace Regels
