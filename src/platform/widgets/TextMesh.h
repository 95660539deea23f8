#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/widgets/TextAnchor.h"

namespace kl {

/// A string in the world, drawn by the main camera among the sprites: `size` is the height of a
/// line in world units (times the object's y scale); `anchor` says which point of the text sits
/// at the object's position.
class TextMesh : public Component {
public:
    TextMesh() = default;
    explicit TextMesh(std::string s, float height = 4.0f) : text(std::move(s)), size(height) {}

    std::string text;  // UTF-8
    std::string font;  // file under the assets folder; empty: the renderer's default font
    float size = 4.0f;
    Color color;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    int sortOrder = 0;
};

}  // namespace kl
