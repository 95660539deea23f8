#pragma once

#include "platform/core/Component.h"

/// Stops its object being drawn when it starts; the object stays active (colliders, children
/// and behaviours go on).
class InvisibleAtStart : public kl::Component {
public:
    void Start() override;
    /// Switches off the drawing of `object` itself (sprite, text mesh).
    static void HideRenderer(kl::Object& object);
};
