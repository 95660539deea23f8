#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

class Camera;

/// The root of a tree of widgets drawn over the world. The canvas is `kReferenceHeight` units
/// high and as wide as the screen's aspect ratio makes it (900 × W / H), so a layout keeps its
/// proportions vertically and gains room sideways on wide screens. A canvas under another
/// canvas is drawn as part of its parent's tree.
class Canvas : public Component {
public:
    static constexpr float kReferenceHeight = 900.0f;

    /// The camera pointer events go through (set by the screen registry); drawing ignores it.
    Camera* camera = nullptr;
    /// Higher draws later (on top); equal orders keep the order the canvases were added.
    int sortOrder = 0;

    /// Canvas size in units for a screen of `screen` pixels.
    static Vec2 Size(Vec2 screen);
    /// Pixels per canvas unit.
    static float Scale(Vec2 screen) { return screen.y > 0.0f ? screen.y / kReferenceHeight : 0.0f; }
};

}  // namespace kl
