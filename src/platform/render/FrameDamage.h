#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/DrawList.h"

namespace kl {

/// Which parts of the screen a frame changed, from its drawings and the last frame's. A pixel
/// outside the answer is drawn by the same drawings, in the same order, in both frames, so a
/// surface that kept the last frame only needs the answer redrawn (and shown).
class FrameDamage {
public:
    /// Up to this many boxes; more are joined into one.
    static constexpr std::size_t kMaxBoxes = 8;
    /// Past this share of the screen, drawing all of it is as cheap.
    static constexpr double kWholeShare = 0.5;
    /// How far ahead drawings that came or went are looked for.
    static constexpr std::size_t kLookAhead = 16;

    /// The boxes to redraw (empty: nothing changed), or nullopt when the whole screen should
    /// be redrawn. Boxes do not overlap. Scaled copies that a box cuts are taken in whole, so
    /// no seam shows where the redrawn part meets the kept one.
    /// `renewed`: textures destroyed since `last` was drawn (TextureCache::TakeRetired); a
    /// drawing of such an address counts as changed.
    static std::optional<std::vector<SDL_Rect>> Find(const DrawList& last, const DrawList& now,
                                                     const std::vector<SDL_Texture*>& renewed = {});

    /// Adds `box` to `boxes`, joining overlapping ones; past kMaxBoxes all become one.
    static void Join(std::vector<SDL_Rect>& boxes, SDL_Rect box);
};

}  // namespace kl
