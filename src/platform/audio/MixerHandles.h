#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace kl {

/// Owning handles for SDL_mixer objects; each frees its object with the matching call.
struct MixerDeleter {
    void operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
    void operator()(Mix_Music* p) const { Mix_FreeMusic(p); }
    void operator()(SDL_RWops* p) const { SDL_RWclose(p); }
};

using UniqueChunk = std::unique_ptr<Mix_Chunk, MixerDeleter>;
using UniqueMusic = std::unique_ptr<Mix_Music, MixerDeleter>;
using UniqueRWops = std::unique_ptr<SDL_RWops, MixerDeleter>;

}  // namespace kl
