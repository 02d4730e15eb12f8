#pragma once

#include "sound/Geluid.h"

// Plays a clip from memory and returns only when it has finished sounding, so a hit holds the
// game for the length of its clip. An empty clip, or bytes that are not a playable WAV image,
// return at once without sound.
class ClipSpeler {
public:
    virtual ~ClipSpeler() = default;
    virtual void Speel(const Clip& clip) = 0;
    // Gets the output ready ahead of the first clip, so that the first hit sounds as quickly as
    // every later one. Playing works without it.
    virtual void Voorbereiden() {}
};
