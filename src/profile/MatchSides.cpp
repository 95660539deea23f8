/*
 * Works out team, kit number and kit for a side from the ids in the profile, each function
 * building on the one before. Nothing is written back, so a kit changed to avoid a clash leaves
 * the player's stored choice alone.
 */
#include "profile/MatchSides.h"

#include <cstddef>

#include "catalog/Content.h"
#include "catalog/KitClash.h"
#include "profile/DataStorage.h"

namespace Brivo::Kickline::Catalog {
namespace {

/// `kit` where `team` has a kit of that number, else its first.
std::int32_t Owned(const Team& team, std::int32_t kit) {
    // For a team with two kits, 0 and 1 stay, while 2 or -1 becomes 0.
    return kit >= 0 && static_cast<std::size_t>(kit) < team.KitColor.size() ? kit : 0;
}

}  // namespace

std::int32_t SideTeamID(const DataStorage& profile, int side) {
    return side == 1 ? profile.Team1ID : profile.Team2ID;
}

const Team* SideTeam(const Content& content, const DataStorage& profile, int side) {
    const std::int32_t id = SideTeamID(profile, side);
    // The id is an index into the team list, so with 20 teams 19 is the last that gives a team.
    if (id < 0 || static_cast<std::size_t>(id) >= content.m_Teams.size()) return nullptr;
    return &content.m_Teams[static_cast<std::size_t>(id)];
}

std::int32_t SideKitNumber(const Content& content, const DataStorage& profile, int side) {
    const Team* team1 = SideTeam(content, profile, 1);
    // Side 1 is settled without a look at side 2: only the second side gives way.
    if (side == 1) return team1 ? Owned(*team1, profile.Team1Kit) : 0;
    const Team* team2 = SideTeam(content, profile, 2);
    if (!team2) return 0;
    // Without a first team there is no kit to clash with.
    if (!team1) return Owned(*team2, profile.Team2Kit);
    return KitClash::SecondSideKit(Kit::Of(*team1, profile.Team1Kit), *team2, profile.Team2Kit);
}

Kit SideKit(const Content& content, const DataStorage& profile, int side) {
    const Team* team = SideTeam(content, profile, side);
    return team ? Kit::Of(*team, SideKitNumber(content, profile, side)) : Kit{};
}

}  // namespace Brivo::Kickline::Catalog
