#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace kl {

/// Owning handles for SDL objects; each frees its object with the matching SDL call.
struct SdlDeleter {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
};

using UniqueWindow = std::unique_ptr<SDL_Window, SdlDeleter>;
using UniqueSdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using UniqueTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using UniqueSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using UniqueFont = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace kl
