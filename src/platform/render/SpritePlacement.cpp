/*
 * Projects a world box onto the screen and answers geometric questions about it there. Make
 * reduces the box to a pivot point, a pixel size, a pivot fraction and an angle, and the other
 * methods work from those alone. Contains turns the point back into the unturned box, while Bounds
 * turns the box's corners forward.
 */
#include "platform/render/SpritePlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"

namespace kl {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Counter-clockwise with y pointing up: (1, 0) turned by 90 degrees gives (0, 1).
Vec2 Turn(Vec2 v, float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

SpritePlacement SpritePlacement::Make(Vec2 position, Vec2 worldSize, Vec2 pivot, float rotation,
                                      Vec2 scale, const Camera& camera, Vec2 screen) {
    SpritePlacement p;
    const float pixelsPerUnit = camera.PixelsPerUnit(screen);
    p.pivotPoint = camera.WorldToScreen(position, screen);
    p.size = {std::abs(worldSize.x * scale.x) * pixelsPerUnit,
              std::abs(worldSize.y * scale.y) * pixelsPerUnit};
    p.flipX = scale.x < 0.0f;
    p.flipY = scale.y < 0.0f;
    // The pivot stays at its screen point and the box swaps sides around it: a pivot.x of 0.25
    // under a negative x scale becomes 0.75.
    p.pivotFraction = {p.flipX ? 1.0f - pivot.x : pivot.x, p.flipY ? 1.0f - pivot.y : pivot.y};
    p.angle = rotation;
    return p;
}

Rect SpritePlacement::Box() const {
    return {pivotPoint.x - pivotFraction.x * size.x, pivotPoint.y - pivotFraction.y * size.y,
            size.x, size.y};
}

bool SpritePlacement::Contains(Vec2 screenPoint) const {
    const Vec2 local = Turn(screenPoint - pivotPoint, -angle);
    const Vec2 lo{-pivotFraction.x * size.x, -pivotFraction.y * size.y};
    return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y &&
           local.y <= lo.y + size.y;
}

Rect SpritePlacement::Bounds() const {
    const Rect box = Box();
    // Starts inside out, so the first corner sets both limits.
    Vec2 lo{1e30f, 1e30f};
    Vec2 hi{-1e30f, -1e30f};
    for (const Vec2 corner :
         {box.Min(), Vec2{box.x + box.width, box.y}, box.Max(), Vec2{box.x, box.y + box.height}}) {
        const Vec2 c = pivotPoint + Turn(corner - pivotPoint, angle);
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace kl
