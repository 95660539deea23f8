#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// Sizes its canvas's rect to 900 units high and as wide as the screen's shape makes it.
class CanvasSizeFix : public kl::Component {
public:
    static kl::Vec2 SizeFor(kl::Vec2 screen);
    void OnCreated() override;
};
