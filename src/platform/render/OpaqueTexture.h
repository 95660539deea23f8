#pragma once

#include <SDL.h>

namespace kl {

/// Marks a texture whose every pixel is opaque, so drawing it untinted can skip blending.
void MarkOpaque(SDL_Texture* texture);
bool IsMarkedOpaque(SDL_Texture* texture);
/// Marks an opaque texture that is white all over (the square fades and bars are drawn with):
/// drawn tinted, it is a fill of the tint.
void MarkSolidWhite(SDL_Texture* texture);
bool IsSolidWhite(SDL_Texture* texture);

}  // namespace kl
