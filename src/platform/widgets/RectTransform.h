#pragma once

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

/// Where a widget sits inside its parent's rect. Anchors are fractions of the parent's rect
/// (0,0 bottom-left to 1,1 top-right); with both anchors equal the widget has a fixed size
/// (`sizeDelta`), with them apart it stretches and `sizeDelta` is what it adds to the anchored
/// span. `anchoredPosition` moves the pivot away from its anchored point; `pivot` is the
/// fraction of the widget's own rect that sits there and that its object's scale grows from.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    /// A widget's frame: `rect` in its own layout units, and the map to canvas units
    /// (canvas = offset + scale × local) that the scales of it and its parents make.
    struct Space {
        Rect rect;
        Vec2 scale{1.0f, 1.0f};
        Vec2 offset;

        /// `rect` in canvas units, normalised to a positive size (mirrored by a negative scale).
        Rect CanvasRect() const;
    };

    /// Sets the anchors to the corners of the parent: the widget fills it, inset by `sizeDelta`.
    void Stretch() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        sizeDelta = {0.0f, 0.0f};
    }

    /// Own rect, in the parent's layout units, inside `parentRect`.
    Rect LocalRect(const Rect& parentRect) const;
    /// The frame of a widget with this layout and object scale `localScale` in `parent`.
    Space Place(const Space& parent, Vec2 localScale) const;
};

}  // namespace kl
