#include "profile/MatchSides.h"

#include <cstddef>

#include "catalog/Content.h"
#include "profile/DataStorage.h"

namespace Brivo::Kickline::Catalog {

std::int32_t SideTeamID(const DataStorage& profile, int side) {
    return side == 1 ? profile.Team1ID : profile.Team2ID;
}

const Team* SideTeam(const Content& content, const DataStorage& profile, int side) {
    const std::int32_t id = SideTeamID(profile, side);
    if (id < 0 || static_cast<std::size_t>(id) >= content.m_Teams.size()) return nullptr;
    return &content.m_Teams[static_cast<std::size_t>(id)];
}

}  // namespace Brivo::Kickline::Catalog
