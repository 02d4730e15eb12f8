// How long a click waits for its clip: from the call that plays it to the first mixed buffer in
// which the clip's samples appear, on the audio device exactly as the game opens it. A post-mix
// hook of SDL_mixer sees every buffer the moment it is mixed for the device; what a sound card adds
// after that (its own queue) cannot be seen from here and is not in these figures.
//
//   SDL_AUDIODRIVER=dummy bench_sound_latentie [keren] [clip.wav]
//
// Without a clip it plays a tone made here, so the first non-zero sample is the clip's first.

#include "sound/AudioApparaat.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

using Klok = std::chrono::steady_clock;

qint64 NuNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Klok::now().time_since_epoch()).count();
}

std::atomic<qint64> eersteGeluid{0}; // when the first non-silent buffer was mixed; 0 while waiting
std::atomic<bool> gewapend{false};
std::atomic<int> bufferBytes{0};
std::vector<qint64> mixMomenten;     // only touched by the audio thread while gewapend is false
std::atomic<bool> meetTempo{false};

void NaMix(void*, Uint8* stream, int len)
{
    const qint64 nu = NuNs();
    bufferBytes = len;
    if (meetTempo)
        mixMomenten.push_back(nu);
    if (!gewapend)
        return;
    for (int i = 0; i < len; ++i)
        if (stream[i] != 0) {
            eersteGeluid = nu;
            gewapend = false;
            return;
        }
}

// 16-bit mono PCM at 44.1 kHz, a 100 ms tone at 440 Hz.
Clip Toon()
{
    const quint32 frames = 4410, data = frames * 2;
    Clip wav;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](quint16 v) { wav.append(char(v & 0xFF)); wav.append(char(v >> 8)); };
    wav.append("RIFF"); u32(36 + data); wav.append("WAVE");
    wav.append("fmt "); u32(16); u16(1); u16(1); u32(44100); u32(88200); u16(2); u16(16);
    wav.append("data"); u32(data);
    for (quint32 i = 0; i < frames; ++i)
        u16(quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / 44100.0 + 0.3))));
    return wav;
}

struct Reeks {
    std::vector<double> ms;
    void Druk(const char* naam) const
    {
        auto v = ms;
        std::sort(v.begin(), v.end());
        auto q = [&](double f) { return v[size_t(f * double(v.size() - 1) + 0.5)]; };
        std::printf("%-44s n=%3zu  min %6.2f  mediaan %6.2f  p90 %6.2f  max %6.2f ms\n", naam, v.size(), q(0),
                    q(0.5), q(0.9), q(1));
    }
};

// Waits for the mix that carries the clip after `start`, in ms; negative when none came in a second.
double WachtOpGeluid(qint64 start)
{
    while (NuNs() - start < 1'000'000'000) {
        if (const qint64 t = eersteGeluid.load())
            return double(t - start) / 1e6;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int keren = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    Clip clip = Toon();
    if (argc > 2) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "zoemvanger: clip %s ontbreekt\n", argv[2]);
            return 1;
        }
        clip = f.readAll();
    }

    // The disk driver writes its samples to a file; never into the current directory.
    QTemporaryDir tmp;
    qputenv("SDL_DISKAUDIOFILE", (tmp.path() + QStringLiteral("/uit.raw")).toLocal8Bit());

    AudioApparaat apparaat;
    apparaat.Voorbereiden();
    if (!apparaat.Open()) {
        std::fprintf(stderr, "geen geluidsapparaat: niets te meten\n");
        return 1;
    }
    int freq = 0, kanalen = 0;
    Uint16 formaat = 0;
    Mix_QuerySpec(&freq, &formaat, &kanalen);
    Mix_SetPostMix(NaMix, nullptr);

    // The pace of the mixing: a device asks for its next buffer once per buffer duration.
    meetTempo = true;
    SDL_Delay(300);
    meetTempo = false;
    SDL_Delay(20);
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(formaat) / 8 * kanalen;
    const int frames = bufferBytes / std::max(1, bytesPerFrame);
    Reeks tempo;
    for (size_t i = 1; i < mixMomenten.size(); ++i)
        tempo.ms.push_back(double(mixMomenten[i] - mixMomenten[i - 1]) / 1e6);

    std::printf("stuurprogramma: %s\n", SDL_GetCurrentAudioDriver());
    std::printf("gevraagd: %d Hz, %d frames; gekregen: %d Hz, %d kanalen, %d bits, %d frames per buffer = %.2f ms\n",
                AudioApparaat::Frequentie, AudioApparaat::BufferFrames, freq, kanalen, int(SDL_AUDIO_BITSIZE(formaat)),
                frames, 1000.0 * frames / freq);
    if (!tempo.ms.empty())
        tempo.Druk("tijd tussen twee mixen");

    std::mt19937 toeval(7);
    std::uniform_int_distribution<int> pauze(0, 20'000); // µs: clicks fall anywhere in a buffer

    // The game's own path: Speel() loads the WAV image, starts it and then holds its caller until
    // the clip has sounded, so it runs on a thread of its own here while this one watches the mix.
    Reeks viaSpeel;
    for (int i = 0; i < keren; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(pauze(toeval)));
        eersteGeluid = 0;
        gewapend = true;
        const qint64 start = NuNs();
        std::thread speler([&] { apparaat.Speel(clip); });
        const double ms = WachtOpGeluid(start);
        speler.join();
        if (ms < 0) {
            std::fprintf(stderr, "de clip klonk niet binnen een seconde\n");
            return 1;
        }
        viaSpeel.ms.push_back(ms);
    }

    // The same with the clip loaded beforehand, to tell the decoding apart from the waiting.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.constData(), int(clip.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    Reeks laden, viaKanaal;
    for (int i = 0; i < keren; ++i) {
        const qint64 a = NuNs();
        Mix_FreeChunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.constData(), int(clip.size())), 1));
        laden.ms.push_back(double(NuNs() - a) / 1e6);

        std::this_thread::sleep_for(std::chrono::microseconds(pauze(toeval)));
        eersteGeluid = 0;
        gewapend = true;
        const qint64 start = NuNs();
        const int kanaal = Mix_PlayChannel(-1, chunk, 0);
        const double ms = WachtOpGeluid(start);
        Mix_HaltChannel(kanaal);
        if (ms < 0) {
            std::fprintf(stderr, "de clip klonk niet binnen een seconde\n");
            return 1;
        }
        viaKanaal.ms.push_back(ms);
    }
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeChunk(chunk);

    viaSpeel.Druk("Speel() tot eerste mix met de clip");
    viaKanaal.Druk("Mix_PlayChannel tot eerste mix met de clip");
    laden.Druk("Mix_LoadWAV_RW van de clip");
    return 0;
}
