#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

class Camera;

/// Where a box in the world lands on screen: the pivot's screen point, the box's size in
/// pixels, the pivot's place in the drawn box and the turn. Screen points have the origin at the
/// bottom-left. A negative scale mirrors the box about its pivot.
class SpritePlacement {
public:
    Vec2 pivotPoint;     // screen pixels
    Vec2 size;           // pixels, never negative
    Vec2 pivotFraction;  // of the drawn box, from its bottom-left, after mirroring
    float angle = 0.0f;  // degrees, counter-clockwise
    bool flipX = false;
    bool flipY = false;

    /// A box of `worldSize` (at scale 1) with `pivot` at world `position`, turned by `rotation`
    /// degrees and scaled by `scale`, as `camera` sees it on a screen of `screen` pixels.
    static SpritePlacement Make(Vec2 position, Vec2 worldSize, Vec2 pivot, float rotation,
                                Vec2 scale, const Camera& camera, Vec2 screen);

    /// The drawn box before turning: bottom-left corner and size.
    Rect Box() const;
    bool Contains(Vec2 screenPoint) const;
    /// The axis-aligned box around the turned box.
    Rect Bounds() const;
};

}  // namespace kl
