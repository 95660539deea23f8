#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

/// Draws a sprite (by name from the sprite manifest) at its object's position, rotation and
/// scale; a negative x scale mirrors. Higher `sortOrder` draws on top.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string s, int order = 0)
        : sprite(std::move(s)), sortOrder(order) {}

    std::string sprite;
    Color color{};
    int sortOrder = 0;
    bool visible = true;
};

}  // namespace kl
