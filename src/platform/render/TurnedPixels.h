#pragma once

#include <SDL.h>

namespace kl {

/// The pixels SDL's software renderer makes of a 32-bit picture for a turned copy, before it
/// blends them in: the turned picture of its own box, every pixel outside the turn clear.
/// SDL makes it anew, in a picture of its own, on every turned copy; made here once into a
/// kept copy, it is then drawn as a plain copy with the same result.
class TurnedPixels {
public:
    /// `width` × `height` turned by `angle` degrees clockwise about `centre` (pixels from the
    /// top-left): the box SDL's turned picture covers, from the unturned box's top-left.
    static SDL_Rect Box(int width, int height, double angle, SDL_FPoint centre);
    /// Writes the turned pixels of `from` into `into` with the box's top-left at `at`; the
    /// rest of `into` is left as it is. False when the box does not fit inside `into`. Both
    /// surfaces hold 32-bit pixels of one format. `smooth` as the picture's scaling (linear).
    static bool Write(const SDL_Surface& from, SDL_Surface& into, SDL_Point at, double angle,
                      SDL_FPoint centre, int flip, bool smooth);
};

}  // namespace kl
