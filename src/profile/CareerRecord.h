#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "profile/CareerMatch.h"

namespace Brivo::Kickline::Catalog {

/// The player's career: every finished match counted in the totals, the last kKept also kept
/// whole. An older one leaves the list but stays in the totals, so the stored record never
/// grows past kKept matches and one tally per team played.
class CareerRecord {
public:
    static constexpr std::size_t kKept = 20;

    /// Counts `match` and keeps it; the oldest kept match beyond kKept goes.
    void Add(CareerMatch match);
    /// A World Cup won.
    void AddCup() { ++m_CupsWon; }

    /// Every match ever counted, all kinds together.
    const CareerTally& Totals() const { return m_Totals; }
    /// Per team of side 1, by English name.
    const std::map<std::string, CareerTally>& Teams() const { return m_Teams; }
    /// The last kKept matches, oldest first.
    const std::deque<CareerMatch>& Recent() const { return m_Recent; }
    std::int32_t CupsWon() const { return m_CupsWon; }
    /// Seasons of a league won; no league is played yet.
    std::int32_t SeasonsWon() const { return 0; }
    /// The most wins in a row, and the wins in a row up to the last match.
    std::int32_t LongestRun() const { return m_LongestRun; }
    std::int32_t CurrentRun() const { return m_CurrentRun; }

    /// Puts back what a stored record held; the caller has checked the values.
    void Restore(CareerTally totals, std::map<std::string, CareerTally> teams,
                 std::deque<CareerMatch> recent, std::int32_t cupsWon, std::int32_t longestRun,
                 std::int32_t currentRun);

    bool operator==(const CareerRecord&) const = default;

private:
    CareerTally m_Totals;
    std::map<std::string, CareerTally> m_Teams;
    std::deque<CareerMatch> m_Recent;
    std::int32_t m_CupsWon = 0;
    std::int32_t m_LongestRun = 0;
    std::int32_t m_CurrentRun = 0;
};

}  // namespace Brivo::Kickline::Catalog
