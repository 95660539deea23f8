#pragma once

#include <string>

namespace kl::tools {

/// Logical-order Persian (UTF-8) to display-ready text: Arabic presentation forms (U+FB50-U+FDFF,
/// U+FE70-U+FEFF) in visual order, so a left-to-right text renderer without shaping draws it
/// correctly. The paragraph direction is right to left; digits and Latin runs keep their own
/// left-to-right order inside it. Invalid UTF-8 is decoded by fribidi's rules (best effort).
std::string ShapePersian(const std::string& logical);

/// A language-table text: each line shaped on its own (lines stay in their order), and each
/// placeholder such as "{team}" kept whole and unmirrored where it falls in visual order, so
/// the game can still fill it in.
std::string ShapePersianText(const std::string& logical);

}  // namespace kl::tools
