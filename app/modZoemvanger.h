#pragma once

#include <QString>

// The three values that several screens share for the whole run. The start-up creates one and
// hands it to the windows that need it; tests make their own.
struct modZoemvanger {
    QString SpelerNaam;     // set once, by the name prompt
    int DierSoort = 0;      // 1 vliegen, 2 spinnen, 3 mieren, 4 kevers, 5 alles gemengd
    bool SpelBezig = false; // a game is running (not paused by a settings panel)
};
