#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

/// Draws a picture file (relative to the assets folder) or a sprite by name over its rect,
/// showing the `uvRect` window of it (fractions, origin bottom-left; clamped to the picture).
class RawImage : public Component {
public:
    RawImage() = default;
    explicit RawImage(std::string t, Color c = {}) : texture(std::move(t)), color(c) {}

    std::string texture;
    Color color;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    bool raycastTarget = true;
};

}  // namespace kl
