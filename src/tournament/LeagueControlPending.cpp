// Placeholder until the tournament rules land.
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {
void LeagueControl::CreateWorldCup2022() {}
void LeagueControl::CalculateNextMatch_WorldCup2022() {}
void LeagueControl::HandleMatchEnd_WorldCup2022(const std::array<std::int32_t, 2>&) {}
void LeagueControl::CalculateNextLevel_WorldCup2022() {}
}  // namespace Brivo::Kickline::Catalog
