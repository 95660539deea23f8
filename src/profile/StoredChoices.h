#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kl {
class Log;
}

namespace Brivo::Kickline::Catalog {

struct Content;
class DataStorage;

/// A stored profile field that picks an entry of the catalogue (ball, pitch, a side's kit) and
/// holds a value the catalogue has no entry for: a hand-edited or damaged `settings.json`.
struct BadChoice {
    std::string key;  ///< the settings key ("Ball")
    std::int32_t value = 0;
    std::string why;  ///< "the catalogue has 2 balls (0 to 1)"

    /// "Ball = 7: the catalogue has 2 balls (0 to 1)".
    std::string Line() const;
};

/// Every stored choice of `profile` that `content` cannot honour.
std::vector<BadChoice> FindBadChoices(const DataStorage& profile, const Content& content);

/// Puts each bad choice back to its default (0) with one log line naming key and value, so a
/// match never picks past the end of a list. Returns what it repaired.
std::vector<BadChoice> RepairChoices(DataStorage& profile, const Content& content, kl::Log* log);

}  // namespace Brivo::Kickline::Catalog
