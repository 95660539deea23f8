#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace kl {
class SettingsStore;
}

namespace Brivo::Kickline::Catalog {

/// One whole number of the game's own data read from the settings store and checked against
/// the values it may hold. A hand-edited or damaged `settings.json` can hold a text under a
/// number key, or a number no screen can show; either is reported, never used.
struct StoredNumber {
    /// The values a key may hold: `least` to `most`.
    struct Range {
        std::int32_t least = std::numeric_limits<std::int32_t>::min();
        std::int32_t most = std::numeric_limits<std::int32_t>::max();

        constexpr bool Holds(std::int32_t v) const { return v >= least && v <= most; }
        /// "0 or 1", "0 to 2", "0 or more".
        std::string Text() const;
    };

    std::int32_t value = 0;  ///< what the key holds, or the fallback when it cannot be used
    /// Empty when the value can be used; else the key, what it holds and why it cannot be
    /// used: `Coin = "5000": a text, not a number`, `DifficultyLevel = 7: must be 0 to 2`.
    std::string problem;

    bool Bad() const { return !problem.empty(); }

    /// Reads `key`: an absent key gives `fallback` with no problem; a text, or a number outside
    /// `range`, gives `fallback` and the problem.
    static StoredNumber Read(const kl::SettingsStore& store, const std::string& key, Range range,
                             std::int32_t fallback);
};

}  // namespace Brivo::Kickline::Catalog
