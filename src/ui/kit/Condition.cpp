#include "ui/kit/Condition.h"

#include <algorithm>

namespace Brivo::Kickline::UI {
namespace {

bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::optional<Condition> Condition::Parse(std::string_view text) {
    Condition condition;
    if (!text.empty() && text.front() == '!') {
        condition.negated = true;
        text.remove_prefix(1);
    }
    // A state's name as code spells one: no spaces, no second `!`, not starting with a digit.
    if (text.empty() || (text.front() >= '0' && text.front() <= '9') ||
        !std::all_of(text.begin(), text.end(), NameChar))
        return std::nullopt;
    condition.state = std::string(text);
    return condition;
}

}  // namespace Brivo::Kickline::UI
