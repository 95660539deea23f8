#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace Brivo::Kickline::Gameplay {

/// The tally of a penalty shoot-out: five kicks each, side 1 first, then sudden death in pairs.
/// It ends as soon as one side cannot be caught in the five, or a sudden-death pair differs.
class PenaltyShootout {
public:
    static constexpr int kRoundKicks = 5;

    /// Side index 0 (side 1) or 1 (side 2) of the next kick.
    std::size_t NextSide() const { return m_Kicks[0].size() > m_Kicks[1].size() ? 1 : 0; }
    /// The next kick's outcome, for the side `NextSide` names; ignored once decided.
    void Record(bool scored);
    bool Decided() const;
    /// The side index that won, or -1 while undecided.
    int Winner() const;
    /// Kicks scored by side 1 ([0]) and side 2 ([1]).
    std::array<int, 2> Goals() const;
    /// Each kick of side index `side`, in order: true scored.
    const std::vector<bool>& Kicks(std::size_t side) const { return m_Kicks[side]; }
    bool Started() const { return !m_Kicks[0].empty(); }

private:
    std::array<std::vector<bool>, 2> m_Kicks;
};

}  // namespace Brivo::Kickline::Gameplay
