#pragma once

#include "sound/ClipSpeler.h"

// The one audio device of the program, opened through SDL2_mixer with a small output buffer so a
// click is heard quickly. Opening it costs a few milliseconds (more where the sound system probes
// its cards), so it is not done before the splash is up: Voorbereiden() opens it, and the first
// clip does if nothing did before. Without a sound device the game runs silently: the opening says
// why on standard error and every clip returns at once.
class AudioApparaat : public ClipSpeler {
public:
    // Output buffer in sample frames; 256 frames at 44.1 kHz is about 5.8 ms.
    static constexpr int BufferFrames = 256;
    static constexpr int Frequentie = 44100;

    AudioApparaat();
    ~AudioApparaat() override;

    void Voorbereiden() override;
    bool Open() const { return open; }
    void Speel(const Clip& clip) override;

private:
    bool geprobeerd = false;
    bool open = false;
};
