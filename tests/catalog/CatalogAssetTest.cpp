// The shipped catalogue, assets/catalog.json, with the names of every listed language.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "catalog/CatalogLoader.h"
#include "catalog/CatalogNames.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/localization/LanguageList.h"

namespace Brivo::Kickline::Catalog {
namespace {

std::filesystem::path Assets() {
    return KL_TEST_ASSETS_DIR;
}

// The code ties a team to its assets: "qa" stands behind the flag name flag_qa, the file
// flags/qa.png and the body Body_qa.
struct Nation {
    const char* name;
    const char* code;
};

// The 2022 World Cup nations; team id = index.
constexpr Nation kNations[] = {
    {"Qatar", "qa"},       {"Ecuador", "ec"},      {"Senegal", "sn"},       {"Netherlands", "nl"},
    {"England", "gb-eng"}, {"Iran", "ir"},         {"United States", "us"}, {"Wales", "gb-wls"},
    {"Argentina", "ar"},   {"Saudi Arabia", "sa"}, {"Mexico", "mx"},        {"Poland", "pl"},
    {"France", "fr"},      {"Australia", "au"},    {"Denmark", "dk"},       {"Tunisia", "tn"},
    {"Spain", "es"},       {"Costa Rica", "cr"},   {"Germany", "de"},       {"Japan", "jp"},
    {"Belgium", "be"},     {"Canada", "ca"},       {"Morocco", "ma"},       {"Croatia", "hr"},
    {"Brazil", "br"},      {"Serbia", "rs"},       {"Switzerland", "ch"},   {"Cameroon", "cm"},
    {"Portugal", "pt"},    {"Ghana", "gh"},        {"Uruguay", "uy"},       {"South Korea", "kr"},
};

// Straight-line distance between the red, green and blue parts. Alpha is left out, so a difference
// in opacity alone gives 0 and has to be checked separately.
float Distance(kl::Color a, kl::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                     (a.b - b.b) * (a.b - b.b));
}

class ShippedCatalogueTest : public ::testing::Test {
protected:
    // The catalogue must be loaded first, since the names of the listed languages are added to the
    // content it returns. This runs before each test, so no test sees changes made by another.
    void SetUp() override {
        m_Content = LoadCatalog(Assets() / "catalog.json");
        LoadListedNames(m_Content, Assets(), kl::LanguageList::Load(Assets()));
    }
    Content m_Content;
};

TEST_F(ShippedCatalogueTest, HoldsThe32NationsInOrderWithTheirFlagsAndBodies) {
    // The sizes must agree before the loop, which uses one index for both lists and so also fixes
    // the order of the teams.
    ASSERT_EQ(m_Content.m_Teams.size(), std::size(kNations));
    for (std::size_t id = 0; id < std::size(kNations); ++id) {
        const Team& team = m_Content.m_Teams[id];
        // Held as std::string because the names below are joined with +, which two plain character
        // pointers do not support.
        const std::string code = kNations[id].code;
        SCOPED_TRACE("team " + std::to_string(id) + " " + kNations[id].name);
        EXPECT_EQ(team.Name, kNations[id].name);
        EXPECT_FALSE(team.FarsiName().empty());
        EXPECT_EQ(team.TeamType, TeamTypes::Country);
        EXPECT_EQ(team.FlagImage, "flag_" + code);
        EXPECT_TRUE(std::filesystem::exists(Assets() / "flags" / (code + ".png")));
        // Stops the test for an empty squad, as the next lines read the first player.
        ASSERT_FALSE(team.Players.empty());
        EXPECT_EQ(team.Players[0].PlayerName, team.Name + " Star");
        EXPECT_EQ(team.Players[0].m_BodyPrefab.name, "Body_" + code);
    }
}

TEST_F(ShippedCatalogueTest, HomeAndAwayKitsDifferClearly) {
    for (const Team& team : m_Content.m_Teams) {
        // Stops before the first two kits are read; a team may have more than two.
        ASSERT_GE(team.KitColor.size(), 2u) << team.Name;
        // A gap of 0.2 in a single channel is too small, and so is 0.2 in two channels, about
        // 0.28. The same gap in all three gives about 0.35 and passes.
        EXPECT_GT(Distance(team.KitColor[0], team.KitColor[1]), 0.3f) << team.Name;
        EXPECT_EQ(team.KitColor[0].a, 1.0f) << team.Name;
        EXPECT_EQ(team.KitColor[1].a, 1.0f) << team.Name;
        // The figures wear each kit's own shorts and socks.
        ASSERT_EQ(team.KitShorts.size(), team.KitColor.size()) << team.Name;
        // Shorts and socks belong to the kit with the same index, so the three lists must be
        // equally long before the loop below reads them together.
        ASSERT_EQ(team.KitSocks.size(), team.KitColor.size()) << team.Name;
        for (std::size_t k = 0; k < team.KitColor.size(); ++k) {
            EXPECT_EQ(team.KitShorts[k].a, 1.0f) << team.Name << " kit " << k;
            EXPECT_EQ(team.KitSocks[k].a, 1.0f) << team.Name << " kit " << k;
        }
    }
}

TEST_F(ShippedCatalogueTest, BallsAndPitches) {
    ASSERT_EQ(m_Content.m_Balls.size(), 2u);
    EXPECT_EQ(m_Content.m_Balls[0].m_EnglishTitle, "Classic");
    EXPECT_EQ(m_Content.m_Balls[0].m_Prefab.name, "BallClassic");
    EXPECT_EQ(m_Content.m_Balls[0].m_Icon, "ball_classic");
    EXPECT_EQ(m_Content.m_Balls[1].m_EnglishTitle, "Golden");
    EXPECT_EQ(m_Content.m_Balls[1].m_Prefab.name, "BallGold");
    EXPECT_EQ(m_Content.m_Balls[1].m_Icon, "ball_gold");
    for (const Ball& ball : m_Content.m_Balls)
        EXPECT_NE(ball.m_Title(), "none");

    ASSERT_EQ(m_Content.m_Fields.size(), 2u);
    // Each pitch uses one picture name for both its icon and its big image, paired here with the
    // scene it is played in.
    const std::pair<const char*, const char*> pitches[] = {{"pitch_day", "Scene1"},
                                                           {"pitch_night", "Scene2"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Field& field = m_Content.m_Fields[i];
        EXPECT_EQ(field.Icon, pitches[i].first);
        EXPECT_EQ(field.BigImage, pitches[i].first);
        EXPECT_EQ(field.SceneName, pitches[i].second);
        EXPECT_FALSE(field.FarsiName().empty());
    }
    EXPECT_EQ(m_Content.m_Fields[0].Name, "Day Stadium");
    EXPECT_EQ(m_Content.m_Fields[1].Name, "Night Stadium");
}

TEST_F(ShippedCatalogueTest, ThirtyDistinctDailyFixturesOfTwoDifferentNations) {
    ASSERT_EQ(m_Content.m_DailyMatches.size(), 30u);
    std::set<std::pair<int, int>> pairs;
    for (const DailyMatch& d : m_Content.m_DailyMatches) {
        SCOPED_TRACE(d.m_EnglishTitle);
        EXPECT_NE(d.m_Team1, d.m_Team2);
        EXPECT_EQ(d.m_Reward, 100);
        // The title is rebuilt from the team numbers, which are positions in m_Teams. Moving a
        // team without renumbering the fixtures therefore shows up here: 8 and 12 must still read
        // "Argentina vs France".
        EXPECT_EQ(d.m_EnglishTitle,
                  m_Content.m_Teams[static_cast<std::size_t>(d.m_Team1)].Name + " vs " +
                      m_Content.m_Teams[static_cast<std::size_t>(d.m_Team2)].Name);
        EXPECT_NE(d.m_Title(), "none");
        // The smaller number goes first, so a fixture and its reverse become the same entry. The
        // count after the loop then shows that no two nations meet twice, whichever is named
        // first.
        pairs.insert(std::minmax(d.m_Team1, d.m_Team2));
    }
    EXPECT_EQ(pairs.size(), 30u);
    // The pair has to be written with the lower number first, as that is how the set holds it.
    EXPECT_EQ(pairs.count({8, 12}), 1u) << "the final, Argentina against France";
}

TEST_F(ShippedCatalogueTest, EveryTemplateResolvesAgainstTheNamesTheScenesRegister) {
    // Filled with names alone, 32 bodies and 2 balls. The build functions are empty because the
    // test is about finding a template, not about what it creates.
    kl::TemplateLibrary library;
    for (const Nation& n : kNations)
        library.Add(kl::Template{std::string("Body_") + n.code, [](kl::Object&) {}});
    library.Add(kl::Template{"BallClassic", [](kl::Object&) {}});
    library.Add(kl::Template{"BallGold", [](kl::Object&) {}});
    // Resolving works on a copy, so whatever it fills in stays out of m_Content.
    Content content = m_Content;
    // Comparing with an empty list, instead of asking whether the result is empty, makes a failure
    // print the entries returned.
    EXPECT_EQ(ResolveTemplates(content, library), std::vector<std::string>{});
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
