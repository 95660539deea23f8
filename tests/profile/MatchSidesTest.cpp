#include "profile/MatchSides.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "catalog/Content.h"
#include "profile/DataStorage.h"

namespace {

namespace Catalog = Brivo::Kickline::Catalog;

// Side 1 plays as Team1ID and every other side number as Team2ID, as a character's player
// number does; an id the catalogue has no team for gives no team rather than one past the list.
TEST(MatchSides, EachSideIsItsTeamOfTheCatalogue) {
    Catalog::Content content;
    content.m_Teams.resize(3);
    struct Case {
        std::int32_t team1, team2;
        int side;
        std::int32_t id;
        bool found;
    };
    const Case cases[] = {
        {2, 0, 1, 2, true},  {2, 0, 2, 0, true},    {2, 0, 0, 0, true},
        {1, 3, 2, 3, false}, {-1, 1, 1, -1, false}, {1, 2, 1, 1, true},
    };
    for (const Case& c : cases) {
        Catalog::DataStorage profile;
        profile.Team1ID = c.team1;
        profile.Team2ID = c.team2;
        EXPECT_EQ(Catalog::SideTeamID(profile, c.side), c.id) << "side " << c.side;
        const Catalog::Team* team = Catalog::SideTeam(content, profile, c.side);
        EXPECT_EQ(team, c.found ? &content.m_Teams[static_cast<std::size_t>(c.id)] : nullptr)
            << "side " << c.side << ", id " << c.id;
    }
}

}  // namespace
