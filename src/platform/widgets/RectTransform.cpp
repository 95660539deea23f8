/*
 * Computes a widget's place in two steps: LocalRect resolves anchors, pivot and size against the
 * parent's rect, and Place adds the scale and offset that map the result to canvas units. Frames
 * must be built from parent to child, since each Space builds on the one above it. CanvasRect then
 * applies a finished map to its rect.
 */
#include "platform/widgets/RectTransform.h"

#include <algorithm>

namespace kl {

Rect RectTransform::Space::CanvasRect() const {
    const float x0 = offset.x + scale.x * rect.x;
    const float x1 = offset.x + scale.x * (rect.x + rect.width);
    const float y0 = offset.y + scale.y * rect.y;
    const float y1 = offset.y + scale.y * (rect.y + rect.height);
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

Rect RectTransform::LocalRect(const Rect& p) const {
    const Vec2 a0{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vec2 a1{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const Vec2 size{a1.x - a0.x + sizeDelta.x, a1.y - a0.y + sizeDelta.y};
    // The pivot is placed first and the rect is laid out around it. With parent x 0 and width 200,
    // anchors 0 and 1, sizeDelta -20 and pivot 0.5, the size is 180, the pivot lands at 100 and x
    // is 10.
    const Vec2 pivotAt{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x,
                       a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
    return {pivotAt.x - pivot.x * size.x, pivotAt.y - pivot.y * size.y, size.x, size.y};
}

RectTransform::Space RectTransform::Place(const Space& parent, Vec2 s) const {
    Space out;
    out.rect = LocalRect(parent.rect);
    // The object's scale grows the widget and its children about the pivot.
    const Vec2 p{out.rect.x + pivot.x * out.rect.width, out.rect.y + pivot.y * out.rect.height};
    out.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // Keeps the pivot fixed on the canvas while the scale changes: with an unscaled parent at
    // offset 0, p 100 and s 2, the offset is -100, and -100 + 2 × 100 is 100 again.
    out.offset = {parent.offset.x + parent.scale.x * p.x * (1.0f - s.x),
                  parent.offset.y + parent.scale.y * p.y * (1.0f - s.y)};
    return out;
}

}  // namespace kl
