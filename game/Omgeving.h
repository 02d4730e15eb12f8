#pragma once

#include <QString>

struct modZoemvanger;
class Toeval;
class ClipSpeler;

// What the game windows need from outside themselves. main() fills it with the real pieces;
// tests fill it with their own.
struct Omgeving {
    QString programmaMap;  // the folder that holds the program file
    modZoemvanger& staat;  // the project-wide state
    Toeval& toeval;        // the program's one random generator
    ClipSpeler& speler;    // plays the hit and miss clips
};
