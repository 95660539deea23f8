/*
 * Looks up one number in the settings store and returns either the usable value or the fallback
 * with a sentence saying what was wrong. Range supplies both the test and its wording.
 */
#include "profile/StoredNumber.h"

#include <variant>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
std::string StoredNumber::Range::Text() const {
    // The open-ended case goes first, so the largest integer is never printed as a limit.
    if (most == std::numeric_limits<std::int32_t>::max()) return std::to_string(least) + " or more";
    if (most == least + 1) return std::to_string(least) + " or " + std::to_string(most);
    return std::to_string(least) + " to " + std::to_string(most);
}

StoredNumber StoredNumber::Read(const kl::SettingsStore& store, const std::string& key, Range range,
                                std::int32_t fallback) {
    const auto& values = store.Values();
    const auto it = values.find(key);
    if (it == values.end()) return {fallback, {}};
    if (const auto* text = std::get_if<std::string>(&it->second))
        return {fallback, key + " = " + kl::Log::Quoted(*text, 40) + ": a text, not a number"};
    // A text has already returned above, so the integer is what remains to be taken.
    const std::int32_t value = std::get<std::int32_t>(it->second);
    if (!range.Holds(value))
        return {fallback, key + " = " + std::to_string(value) + ": must be " + range.Text()};
    return {value, {}};
}

}  // namespace Brivo::Kickline::Catalog
