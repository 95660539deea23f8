#pragma once

#include <SDL.h>

#include "platform/render/SdlHandles.h"

namespace kl {

inline constexpr SDL_Color kNoTint{255, 255, 255, 255};
/// No colour or alpha modulation.
constexpr bool IsWhite(SDL_Color c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

/// A streaming texture in the picture's own format holding `texture` (the software renderer's
/// picture, itself a streaming texture in that format) or its `part`, scaled to `width` ×
/// `height` and mirrored. Smooth or by picking pixels, as the source's scale mode says; its
/// blending and opacity mark follow the source's. With `modulate` other than white, its colour
/// and alpha are multiplied in as SDL's modulated copy would, so the copy is drawn unmodulated
/// (SDL blends an unmodulated copy more than twice as fast). Null when SDL cannot make it.
UniqueTexture MakeScaledCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* part,
                             int width, int height, bool flipX, bool flipY,
                             SDL_Color modulate = kNoTint);

}  // namespace kl
