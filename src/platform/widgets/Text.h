#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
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
    /// Shrinks the font until the text's letters fit the rect (its line box may reach past it).
    bool bestFit = false;
    /// Labels of one canvas with the same row (not empty) are drawn at one size: the smallest
    /// that best fit gives any of them shown, so neighbours never differ in size.
    std::string row;
    /// Labels let presses through to the button or panel under them.
    bool raycastTarget = false;

    /// What the canvas pass made of it the last time it was drawn, for state dumps and tests:
    /// a label that did not come out shows a size of zero.
    struct Drawn {
        std::int64_t frame = -1;  // the frame count then; -1: never drawn
        int pixelSize = 0;        // the font's size in pixels, after best fit
        int width = 0;            // the picture's size in pixels
        int height = 0;
        float alpha = 0.0f;         // as drawn: 0 when faded out or hidden by its group
        std::uint64_t picture = 0;  // the rendered string drawn (TextureCache::View::serial)
        Rect box;                   // the rect it was drawn in, pixels from the top-left
        Rect ink;                   // where its letters' pixels landed, the same way
    };
    /// Written by the renderer while it draws; not part of the text's settings.
    mutable Drawn drawn;
};

}  // namespace kl
