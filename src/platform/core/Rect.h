#pragma once

#include "platform/core/Vec.h"

namespace kl {

/// An axis-aligned box in pixels or canvas units. Which corner (x, y) is depends on the caller:
/// screen rects of widgets and sprites use the bottom-left (like input), immediate-mode boxes
/// the top-left (like SDL).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + 0.5f * width, y + 0.5f * height}; }
    /// Edges included, so a point on a shared edge hits both neighbours.
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace kl
