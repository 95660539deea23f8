#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

/// Where text sits in its box (or, for world text, which point of the text is the object).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Fractions of the free space left of and below the content (0 left/bottom, 1 right/top).
Vec2 AnchorFractions(TextAnchor anchor);
/// The box of `size` placed in `box` by `anchor`; both with the origin at the bottom-left. A box
/// of size zero places the content's anchor point on the box's corner.
Rect PlaceByAnchor(const Rect& box, Vec2 size, TextAnchor anchor);

}  // namespace kl
