/*
 * Checks the profile fields that are positions in a catalogue list and resets those outside it.
 * One table ties each settings key to its member, and both the search and the repair walk it. The
 * search leaves the profile alone and returns the offenders; the repair runs the search first,
 * then writes 0 over each one and logs it.
 */
#include "profile/StoredChoices.h"

#include <array>
#include <cstddef>

#include "catalog/Content.h"
#include "platform/core/Log.h"
#include "profile/DataStorage.h"

namespace Brivo::Kickline::Catalog {
namespace {

struct Choice {
    const char* key;
    std::int32_t DataStorage::*field;
    const char* what;  // plural, for the message
};

// Kits are the first or the second (each team's two kit colours).
constexpr std::size_t kKits = 2;

// A field listed here is checked and repaired. CountOf treats any member other than Ball and Field
// as a kit, so a new kind of choice needs its own branch there.
constexpr std::array<Choice, 4> kChoices{{
    {"Ball", &DataStorage::Ball, "balls"},
    {"Field", &DataStorage::Field, "pitches"},
    {"Team1Kit", &DataStorage::Team1Kit, "kits"},
    {"Team2Kit", &DataStorage::Team2Kit, "kits"},
}};

std::size_t CountOf(const Choice& c, const Content& content) {
    if (c.field == &DataStorage::Ball) return content.m_Balls.size();
    if (c.field == &DataStorage::Field) return content.m_Fields.size();
    return kKits;
}

}  // namespace

std::string BadChoice::Line() const {
    return key + " = " + std::to_string(value) + ": " + why;
}

std::vector<BadChoice> FindBadChoices(const DataStorage& profile, const Content& content) {
    std::vector<BadChoice> bad;
    for (const auto& c : kChoices) {
        const std::int32_t value = profile.*c.field;
        const std::size_t count = CountOf(c, content);
        // With two balls, 0 and 1 pass, while 2 and -1 are reported.
        if (value >= 0 && static_cast<std::size_t>(value) < count) continue;
        bad.push_back({c.key, value,
                       "the catalogue has " + std::to_string(count) + " " + c.what + " (0 to " +
                           std::to_string(static_cast<long long>(count) - 1) + ")"});
    }
    return bad;
}

std::vector<BadChoice> RepairChoices(DataStorage& profile, const Content& content, kl::Log* log) {
    auto bad = FindBadChoices(profile, content);
    for (const auto& b : bad) {
        // BadChoice carries only the key, so the member is found again by matching it in the
        // table.
        for (const auto& c : kChoices)
            if (b.key == c.key) profile.*c.field = 0;
        if (log) log->Write("profile: " + b.Line() + "; using 0");
    }
    return bad;
}

}  // namespace Brivo::Kickline::Catalog
