#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/widgets/TextAnchor.h"

namespace kl {

/// A string drawn in its RectTransform's rect. `fontSize` is in canvas units, so text keeps its
/// size relative to the screen's height. Lines break at newlines, and at the rect's width when
/// `wrap` is set (not for display-ready right-to-left text, whose order is already visual).
class Text : public Component {
public:
    Text() = default;
    explicit Text(std::string s, float size = 36.0f) : text(std::move(s)), fontSize(size) {}

    std::string text;  // UTF-8
    std::string font;  // file under the assets folder; empty: the renderer's default font
    float fontSize = 36.0f;
    Color color;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    /// Shrinks the font until the text fits the rect.
    bool bestFit = false;
    /// Labels let presses through to the button or panel under them.
    bool raycastTarget = false;
};

}  // namespace kl
