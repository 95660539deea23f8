/*
 * Turns an anchor into fractions and uses them to share out the free space around a box's content.
 */
#include "platform/widgets/TextAnchor.h"

namespace kl {

Vec2 AnchorFractions(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    // Relies on the enum's order, three per row from the top: LowerCenter is 7, giving {0.5, 0}.
    return {0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
}

Rect PlaceByAnchor(const Rect& box, Vec2 size, TextAnchor anchor) {
    const Vec2 f = AnchorFractions(anchor);
    return {box.x + (box.width - size.x) * f.x, box.y + (box.height - size.y) * f.y, size.x,
            size.y};
}

}  // namespace kl
