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

}  // namespace Brivo::Kickline::Catalog::MatchTypes
