#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

class Scene;

/// An orthographic camera looking down -z at its object's (x, y). `orthographicSize` is half the
/// visible height in units; the visible width follows the screen's aspect ratio.
class Camera : public Component {
public:
    float orthographicSize = 40.0f;
    /// Narrow screens see at least this wide a view for its height (width / height): on a
    /// screen narrower than that the view grows taller instead of cutting the sides off, in
    /// proportion to `orthographicSize`, so a zoom still shows (0: the height alone decides).
    float minAspect = 0.0f;
    /// Half the visible height on a screen of `screen` pixels.
    float HalfHeight(Vec2 screen) const;
    Color background{0.45f, 0.7f, 0.95f, 1.0f};
    /// Lower draws first when several cameras draw.
    int depth = 0;
    /// The main camera of the scene draws the world.
    bool isMain = true;

    /// World point at a screen point (pixels, origin bottom-left) for a screen of `screen` px.
    Vec2 ScreenToWorld(Vec2 screenPoint, Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 worldPoint, Vec2 screen) const;
    /// Screen pixels per world unit.
    float PixelsPerUnit(Vec2 screen) const {
        const float half = HalfHeight(screen);
        return half > 0.0f ? screen.y / (2.0f * half) : 0.0f;
    }

    /// The active main camera with the lowest depth (the first added on ties), or null.
    static Camera* Main(const Scene& scene);
};

}  // namespace kl
