#pragma once

#include <cstdint>

/// The kinds of match, as the profile's `MatchType` holds them: a plain integer, since saved
/// profiles and state dumps carry the number. The menus set Friendly, WorldCup2022 and
/// DailyMatch; the three leagues are handled by the screens that branch on the kind, but no
/// screen sets them.
namespace Brivo::Kickline::Catalog::MatchTypes {

inline constexpr std::int32_t Friendly = 0;
inline constexpr std::int32_t WorldCup2022 = 1;
inline constexpr std::int32_t PersianLeague = 2;
inline constexpr std::int32_t DailyMatch = 3;
inline constexpr std::int32_t PremierLeague = 4;
inline constexpr std::int32_t LaLiga = 5;

/// A match that must have a winner: one that ends level goes to a golden goal and then a
/// penalty shoot-out. Friendlies and the daily match end level as draws.
constexpr bool IsKnockOut(std::int32_t matchType) {
    return matchType == WorldCup2022;
}

}  // namespace Brivo::Kickline::Catalog::MatchTypes
