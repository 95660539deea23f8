/*
 * Converts a screen size to canvas units: 1920x1080 pixels gives 1600x900.
 */
#include "platform/widgets/Canvas.h"

namespace kl {

Vec2 Canvas::Size(Vec2 screen) {
    if (screen.y <= 0.0f) return {};
    return {kReferenceHeight * screen.x / screen.y, kReferenceHeight};
}

}  // namespace kl
