#pragma once

#include <cstdint>

#include "catalog/Kit.h"

namespace Brivo::Kickline::Catalog {

struct Content;
class DataStorage;
struct Team;

/// The two sides of the next or current match. The profile owns them, as `Team1ID` (side 1)
/// and `Team2ID` (side 2): the team choice, the daily match and the World Cup bracket write
/// them before match set-up, and the match scene, its characters and its screens read them,
/// all through the same `DataStorage` (docs/architecture.md, "How a choice reaches the
/// match"). A side is 1 or 2, as a character's `m_PlayerNumber`: any number but 1 is side 2.

/// The team id side `side` plays as.
std::int32_t SideTeamID(const DataStorage& profile, int side);

/// The catalogue's team for side `side`; null when its id is none of the catalogue's teams.
const Team* SideTeam(const Content& content, const DataStorage& profile, int side);

/// The kit number side `side` plays in: side 1 the profile's `Team1Kit`, side 2 its `Team2Kit`
/// unless that clashes with side 1's kit (KitClash::SecondSideKit). A number a team has no kit
/// for is its first kit; 0 without a team. Every match plays in these, and the set-up shows them.
std::int32_t SideKitNumber(const Content& content, const DataStorage& profile, int side);

/// The kit side `side` plays in (SideKitNumber); all white without a team.
Kit SideKit(const Content& content, const DataStorage& profile, int side);

}  // namespace Brivo::Kickline::Catalog
