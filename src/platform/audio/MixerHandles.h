#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

#include "platform/audio/MixerLibrary.h"

namespace kl {

/// Owning handles for SDL_mixer objects; each frees its object with the matching call. An object
/// came from the library, so the library is loaded by the time one is freed.
struct MixerDeleter {
    void operator()(Mix_Chunk* p) const {
        if (const MixerLibrary* mixer = MixerLibrary::Get()) mixer->FreeChunk(p);
    }
    void operator()(Mix_Music* p) const {
        if (const MixerLibrary* mixer = MixerLibrary::Get()) mixer->FreeMusic(p);
    }
    void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
};

using UniqueChunk = std::unique_ptr<Mix_Chunk, MixerDeleter>;
using UniqueMusic = std::unique_ptr<Mix_Music, MixerDeleter>;
using UniqueRWops = std::unique_ptr<SDL_RWops, MixerDeleter>;

}  // namespace kl
