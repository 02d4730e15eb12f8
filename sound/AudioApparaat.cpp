#include "sound/AudioApparaat.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdio>

AudioApparaat::AudioApparaat() = default;

void AudioApparaat::Voorbereiden()
{
    if (geprobeerd)
        return;
    geprobeerd = true;
    // SDL would otherwise turn SIGINT and SIGTERM into quit events that a Qt program never reads,
    // and the game could no longer be ended by the system.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "zoemvanger: geen geluidsapparaat (%s); het spel speelt zonder geluid\n",
                     SDL_GetError());
        return;
    }
    if (Mix_OpenAudioDevice(Frequentie, AUDIO_S16SYS, 2, BufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        std::fprintf(stderr, "zoemvanger: geluidsapparaat gaat niet open (%s); het spel speelt zonder geluid\n",
                     Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
}

AudioApparaat::~AudioApparaat()
{
    if (open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioApparaat::Speel(const Clip& clip)
{
    Voorbereiden();
    // Only WAV images: SDL_mixer would happily decode other formats too, which a clip is not.
    if (!open || !IsWav(clip))
        return;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.constData(), int(clip.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk)
        return;

    int freq = Frequentie, kanalen = 2;
    Uint16 formaat = AUDIO_S16SYS;
    Mix_QuerySpec(&freq, &formaat, &kanalen);
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(formaat) / 8) * kanalen;
    const Uint32 lengteMs = bytesPerFrame > 0 && freq > 0
        ? Uint32(quint64(chunk->alen) * 1000 / quint64(bytesPerFrame) / quint64(freq))
        : 0;

    const int kanaal = Mix_PlayChannel(-1, chunk, 0);
    if (kanaal >= 0) {
        // Hold the caller until the clip has sounded; a device that stops consuming samples must
        // not hang the game, so give up a second after the clip should have ended.
        const Uint32 grens = SDL_GetTicks() + lengteMs + 1000;
        while (Mix_Playing(kanaal) && SDL_GetTicks() < grens)
            SDL_Delay(1);
        Mix_HaltChannel(kanaal);
    }
    Mix_FreeChunk(chunk);
}
