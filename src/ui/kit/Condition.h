#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Brivo::Kickline::UI {

/// A layout's `shownIf` or `activeIf`: the name of a state the screen class publishes
/// (`dailyMatch`), or `!` and the name (`!firstBall`). Nothing more: the rules the screens have
/// are one state or its opposite, and what needs more stays in the class.
struct Condition {
    std::string state;
    bool negated = false;

    /// The condition `text` spells, or nullopt when it is not one.
    static std::optional<Condition> Parse(std::string_view text);
    /// Whether it holds when its state is `value`.
    bool Holds(bool value) const { return value != negated; }
};

}  // namespace Brivo::Kickline::UI
