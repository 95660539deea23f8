/*
 * Maps points between screen pixels and world units and picks a scene's main camera. Both mappings
 * scale by HalfHeight around the screen's centre, which shows the object's position, so a change
 * to one must be mirrored in the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace kl {

float Camera::HalfHeight(Vec2 screen) const {
    if (minAspect <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return orthographicSize;
    // With size 40 and minAspect 1.5, a 1000 x 1000 screen gives 60, so half the width is also 60,
    // or 40 * 1.5.
    return orthographicSize * std::max(1.0f, minAspect * screen.y / screen.x);
}

Vec2 Camera::ScreenToWorld(Vec2 p, Vec2 screen) const {
    const Vec3 c = GetObject().Position();
    if (screen.y <= 0.0f) return {c.x, c.y};
    const float unitsPerPixel = 2.0f * HalfHeight(screen) / screen.y;
    return {c.x + (p.x - 0.5f * screen.x) * unitsPerPixel,
            c.y + (p.y - 0.5f * screen.y) * unitsPerPixel};
}

Vec2 Camera::WorldToScreen(Vec2 w, Vec2 screen) const {
    const Vec3 c = GetObject().Position();
    // Avoids dividing by zero below; every point then lands on the screen's centre.
    if (HalfHeight(screen) <= 0.0f) return {0.5f * screen.x, 0.5f * screen.y};
    const float pixelsPerUnit = screen.y / (2.0f * HalfHeight(screen));
    return {0.5f * screen.x + (w.x - c.x) * pixelsPerUnit,
            0.5f * screen.y + (w.y - c.y) * pixelsPerUnit};
}

Camera* Camera::Main(const Scene& scene) {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera on equal depth.
    for (Camera* c : scene.FindComponents<Camera>(false))
        if (c->isMain && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace kl
