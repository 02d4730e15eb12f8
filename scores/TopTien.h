#pragma once

#include <QString>
#include <array>

// The ten best players, best first. Among equal scores the entry that came in earlier stands higher.
struct TopTien {
    std::array<QString, 10> Namen;   // ranks 1..10 at index 0..9; "" for a rank never filled
    std::array<double, 10> Scores{}; // whole numbers; 0 for an empty rank
};

// One line of the top-ten list. The rank part is always three characters and the name is filled
// to 25, so in a fixed-pitch font the score starts in column 33 for every name that fits.
QString LijstRegel(int rang, const QString& naam, double score);

// A score as the list and the file show it: a whole number as its digits alone.
QString ScoreTekst(double score);

// Inserts when score is strictly greater than rank 10; ties go below; shift from the bottom.
// Returns whether it inserted.
bool VoegToe(TopTien& tabel, const QString& naam, double score);
