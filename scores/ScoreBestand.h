#pragma once

#include "scores/TopTien.h"

#include <QByteArray>
#include <QString>

// The top-ten file: ten records `"name",score` CR LF, Windows-1252 on disk, no byte-order mark.
// This module is the only one that knows that form and the code page.

// The file the game reads and writes: <programmaMap>/Data/scores.dat when that Data folder takes a
// new file, otherwise a per-user copy (see PersoonlijkScoreBestand). It probes the disk, so a
// window asks for it once, when it is created.
QString ScoreBestandPad(const QString& programmaMap);

// <AppDataLocation>/scores.dat, seeded on first use with a copy of the shipped file when there is
// one. Empty when the system gives no per-user folder that can be made.
QString PersoonlijkScoreBestand(const QString& meegeleverdBestand);

// True when a file can really be made in the folder; permission bits alone lie to root and on
// read-only mounts.
bool MapNeemtBestandAan(const QString& map);

// Ranks the file does not reach keep what they held. A line that is not a well-formed record is
// skipped and takes no rank, so one damaged line never costs the good records below it their
// place, and nothing from it reaches the table. Records after the tenth are ignored; at most
// MaxLeesGrootte bytes are read. Every problem is named on standard error.
void LeesScoreBestand(const QString& pad, TopTien& tabel);

// Exactly ten records, written beside the old file and put in its place in one step. False on
// failure, with the old file intact and the reason on standard error.
bool BewaarScoreBestand(const QString& pad, const TopTien& tabel);

// The two halves of the above without the disk, for the file's callers that hold bytes already.
// `bron` names the file in messages.
void LeesScoreBytes(const QByteArray& bytes, bool afgekapt, const QString& bron, TopTien& tabel);
QByteArray ScoreBestandBytes(const TopTien& tabel);

// A name as the file can hold it and as it reads back: a double quote becomes U+201D (0x94 on
// disk, so the record form stays unambiguous), a control character or a character the code page
// lacks becomes '?', and it is cut to MaxNaamLengte characters.
QString BewaarbareNaam(const QString& naam);

// A score as the file can hold it: a whole number from 0 to 2^53, the largest range in which
// every whole number is exact in a double. Anything else (negative, fraction, NaN, infinity) is
// rounded down and clamped into that range.
double BewaarbareScore(double score);

inline constexpr qint64 MaxLeesGrootte = 64 * 1024;
inline constexpr qsizetype MaxNaamLengte = 255;
inline constexpr double MaxScore = 9007199254740992.0; // 2^53

// Windows-1252, both ways. '?' for what the code page cannot hold; the five bytes it leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as '?'.
QByteArray NaarWindows1252(const QString& tekst);
QString VanWindows1252(const QByteArray& bytes);
