/*
 * Makes a scaled, mirrored and tinted copy of a texture on the CPU. MakeScaledCopy locks the
 * source and a new streaming texture, wraps both pixel buffers as surfaces and stretches one into
 * the other; Mirror and Modulate then rework the result in place. Both helpers handle a pixel as
 * one 32-bit word, so the picture's format must have that size.
 */
#include "platform/render/ScaledCopy.h"

#include <algorithm>

#include "platform/render/OpaqueTexture.h"

namespace kl {
namespace {

void Mirror(SDL_Surface& s, bool x, bool y) {
    // Rows are found through the pitch, in bytes, since a row may be padded beyond its pixels.
    auto pixel = [&s](int px, int py) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + py * s.pitch) + px;
    };
    if (x)
        for (int py = 0; py < s.h; ++py)
            std::reverse(pixel(0, py), pixel(0, py) + s.w);
    // Half the rows are enough: with h = 5, rows 0 and 1 change places with 4 and 3, and row 2
    // stays.
    if (y)
        for (int py = 0; py < s.h / 2; ++py)
            std::swap_ranges(pixel(0, py), pixel(0, py) + s.w, pixel(0, s.h - 1 - py));
}

/// Each channel times the modulation over 255, truncated, as SDL's modulated blits compute it.
void Modulate(SDL_Surface& s, SDL_Color m) {
    // A channel of 200 under a modulation of 128 becomes 25600 / 255 = 100.
    const auto times = [](Uint32 channel, Uint8 by) { return channel * by / 255u; };
    for (int y = 0; y < s.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            const Uint32 p = row[x];
            // The top byte is taken as alpha, then red, green and blue. In a format without alpha
            // m.a is 255 here, which leaves that byte unchanged.
            row[x] = (times(p >> 24, m.a) << 24) | (times((p >> 16) & 0xffu, m.r) << 16) |
                     (times((p >> 8) & 0xffu, m.g) << 8) | times(p & 0xffu, m.b);
        }
    }
}

}  // namespace

UniqueTexture MakeScaledCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* part,
                             int width, int height, bool flipX, bool flipY, SDL_Color modulate) {
    int sourceWidth = 0;
    int sourceHeight = 0;
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (SDL_QueryTexture(texture, &format, nullptr, &sourceWidth, &sourceHeight) != 0)
        return nullptr;
    // A picture without alpha (an opaque one in the frame's format) cannot take a fade in.
    if (!SDL_ISPIXELFORMAT_ALPHA(format) && modulate.a != 255) return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &mode);
    UniqueTexture made(
        SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height));
    void* from = nullptr;
    void* to = nullptr;
    int fromPitch = 0;
    int toPitch = 0;
    // From here on the source is locked, so later failures are carried in `done` to the unlock
    // below instead of returning at once.
    if (!made || SDL_LockTexture(texture, nullptr, &from, &fromPitch) != 0) return nullptr;
    int done = -1;
    if (SDL_LockTexture(made.get(), nullptr, &to, &toPitch) == 0) {
        // These surfaces only borrow the locked pixels; freeing them leaves the pixels alone.
        const UniqueSurface source(SDL_CreateRGBSurfaceWithFormatFrom(
            from, sourceWidth, sourceHeight, 32, fromPitch, format));
        const UniqueSurface scaled(
            SDL_CreateRGBSurfaceWithFormatFrom(to, width, height, 32, toPitch, format));
        if (source && scaled) {
            done = mode == SDL_ScaleModeNearest
                       ? SDL_SoftStretch(source.get(), part, scaled.get(), nullptr)
                       : SDL_SoftStretchLinear(source.get(), part, scaled.get(), nullptr);
            // Mirroring comes after the stretch, so `part` keeps the source's own coordinates.
            if (done == 0) {
                Mirror(*scaled, flipX, flipY);
                if (!IsWhite(modulate)) Modulate(*scaled, modulate);
            }
        }
        SDL_UnlockTexture(made.get());
    }
    SDL_UnlockTexture(texture);
    if (done != 0) return nullptr;
    SDL_SetTextureScaleMode(made.get(), mode);
    // A fade makes the copy translucent, so the opaque mark is passed on only with full alpha.
    if (IsMarkedOpaque(texture) && modulate.a == 255)
        MarkOpaque(made.get());
    else
        SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    return made;
}

}  // namespace kl
