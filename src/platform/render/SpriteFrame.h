#pragma once

#include "platform/core/Vec.h"

namespace kl {

/// What drawing needs to know about a sprite's picture: its size in pixels, how many pixels make
/// one world unit, the pivot (fractions from the bottom-left) and, for sliced panels, the border
/// widths in pixels (left, bottom, right, top; all zero when the sprite cannot be sliced).
struct SpriteFrame {
    Vec2 pixelSize;
    float ppu = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    float borderLeft = 0.0f;
    float borderBottom = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;

    /// Size in world units at a scale of 1.
    Vec2 WorldSize() const {
        return ppu > 0.0f ? Vec2{pixelSize.x / ppu, pixelSize.y / ppu} : Vec2{};
    }
    bool HasBorder() const {
        return borderLeft > 0.0f || borderBottom > 0.0f || borderRight > 0.0f || borderTop > 0.0f;
    }
};

}  // namespace kl
