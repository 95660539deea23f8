#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brivo::Kickline::Catalog {

/// A goal of a recorded match: the side that scored (0 side 1, 1 side 2) and the whole seconds
/// of play on the match clock when it went in (a golden goal counts on from the regular time).
struct CareerGoal {
    std::int32_t side = 0;
    std::int32_t second = 0;

    bool operator==(const CareerGoal&) const = default;
};

/// One finished match as the career keeps it. Side 1 is the player's: won and lost are its.
struct CareerMatch {
    std::string day;                   ///< the UTC day it ended, "2027-01-03"
    std::int32_t kind = 0;             ///< the profile's `MatchType`
    std::array<std::string, 2> teams;  ///< English catalogue names, side 1 then side 2
    std::array<std::int32_t, 2> score{0, 0};
    /// The shoot-out's goals, when penalties decided a level knock-out.
    std::optional<std::array<std::int32_t, 2>> penalties;
    std::vector<CareerGoal> goals;
    std::int32_t level = 0;  ///< the computer's level (0 easy, 1 normal, 2 hard)
    /// The file name of its recording under recordings/, when one was kept.
    std::string recording;

    /// 0 side 1 won, 1 side 2 won (on goals, else on penalties), -1 a draw.
    int Winner() const {
        if (score[0] != score[1]) return score[0] > score[1] ? 0 : 1;
        if (penalties && (*penalties)[0] != (*penalties)[1])
            return (*penalties)[0] > (*penalties)[1] ? 0 : 1;
        return -1;
    }

    bool operator==(const CareerMatch&) const = default;
};

/// Results counted from side 1's view.
struct CareerTally {
    std::int32_t played = 0;
    std::int32_t won = 0;
    std::int32_t drawn = 0;
    std::int32_t lost = 0;
    std::int32_t goalsFor = 0;
    std::int32_t goalsAgainst = 0;

    /// Adds `match` to the counts.
    void Count(const CareerMatch& match);

    bool operator==(const CareerTally&) const = default;
};

}  // namespace Brivo::Kickline::Catalog
