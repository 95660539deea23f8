#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/input/MenuCommand.h"

namespace Brivo::Kickline::UI {

/// Where the focus goes among a screen's controls, from their rects alone (screen pixels or
/// canvas units, origin bottom-left).
class FocusOrder {
public:
    /// Reading order, for Tab and Shift+Tab: rows from the top down, a control joining the row
    /// whose first control it sits level with; in a row left to right, or right to left for a
    /// right-to-left language. The indices of `rects`.
    static std::vector<std::size_t> Reading(std::span<const kl::Rect> rects, bool rightToLeft);

    /// The control an arrow (Up, Down, Left, Right) moves to from `from`, among those whose
    /// centre lies past its edge that way: the nearest in line with it (overlapping it
    /// sideways), else, of those no more than twice as far off to the side as along, the
    /// nearest off to the side, where being off to the side counts twice as much as being far.
    /// nullopt when none lies that way. The arrows follow the screen, in every language.
    static std::optional<std::size_t> Toward(std::span<const kl::Rect> rects, std::size_t from,
                                             kl::MenuAction direction);
};

}  // namespace Brivo::Kickline::UI
