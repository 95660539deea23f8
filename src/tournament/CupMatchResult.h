#pragma once

#include <array>
#include <cstdint>

namespace Brivo::Kickline::Catalog {

/// A World Cup match as it ended, side 1 being the person's team: the goals and, when they were
/// level, the side the penalty shoot-out put through.
struct CupMatchResult {
    std::array<std::int32_t, 2> score{0, 0};
    /// 0 the person's side won the shoot-out, 1 the opponent; -1 none was played.
    int shootoutWinner = -1;

    /// More goals, or level and not beaten on penalties (a level score with no shoot-out, as
    /// the cup's rules always had it, goes through).
    bool PersonThrough() const {
        if (score[0] != score[1]) return score[0] > score[1];
        return shootoutWinner != 1;
    }
};

}  // namespace Brivo::Kickline::Catalog
