#pragma once

#include <SDL.h>

namespace kl {

/// Marks a texture whose every pixel is opaque, so drawing it untinted can skip blending.
void MarkOpaque(SDL_Texture* texture);
bool IsMarkedOpaque(SDL_Texture* texture);

}  // namespace kl
