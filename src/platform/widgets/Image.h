#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

enum class ImageType {
    Simple,  // the picture stretched over the rect
    Sliced,  // corners kept, edges and centre stretched (needs a border in the manifest)
};

/// Draws a sprite from the manifest over its RectTransform's rect, tinted by `color`. Without a
/// sprite it fills the rect with `color` (dimmers, bars).
class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string s, Color c = {}) : sprite(std::move(s)), color(c) {}

    std::string sprite;
    Color color;
    /// Fits the picture inside the rect without stretching, placed by the rect's pivot.
    bool preserveAspect = false;
    ImageType type = ImageType::Simple;
    /// Canvas units per border pixel for sliced images.
    float borderScale = 1.0f;
    /// Takes pointer presses (and so hides what lies under it from them).
    bool raycastTarget = true;
};

}  // namespace kl
