// The colour difference the kit rule stands on, and the rule itself: on made-up teams where a
// case needs a kit the catalogue has not, and on the shipped teams for the pairs people meet.
#include "catalog/KitClash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/CatalogLoader.h"
#include "catalog/ColourDifference.h"
#include "catalog/Team.h"

namespace Brivo::Kickline::Catalog {
namespace {

using Lab = ColourDifference::Lab;
using Vision = ColourDifference::Vision;

kl::Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            1.0f};
}

// Published CIEDE2000 test pairs (Sharma, Wu and Dalal 2005): the grey and blue cases, the
// hue-angle wrap around 0 and 180 degrees, and large differences.
TEST(ColourDifference, Ciede2000MatchesThePublishedTestPairs) {
    const struct {
        Lab first, second;
        double expected;
    } cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
        {{50.0, 2.8361, -74.0200}, {50.0, 0.0, -82.7485}, 3.4412},
        {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0000},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0011}, 7.2195},
        {{50.0, -0.001, 2.49}, {50.0, 0.0009, -2.49}, 4.8045},
        {{50.0, 2.5, 0.0}, {50.0, 3.1736, 0.5854}, 1.0000},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {61.0, -5.0, 29.0}, 22.8977},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{50.0, 2.5, 0.0}, {58.0, 24.0, 15.0}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ColourDifference::Ciede2000(c.first, c.second), c.expected, 1e-4)
            << c.first.L << " " << c.first.a << " " << c.first.b;
        EXPECT_NEAR(ColourDifference::Ciede2000(c.second, c.first), c.expected, 1e-4)
            << "either way round";
    }
}

TEST(ColourDifference, SrgbColoursAreTakenToLabUnderD65) {
    const struct {
        unsigned rgb;
        Lab lab;
    } cases[] = {{0xFFFFFF, {100.0, 0.0, 0.0}},
                 {0x000000, {0.0, 0.0, 0.0}},
                 {0xFF0000, {53.24, 80.09, 67.20}},
                 {0x0000FF, {32.30, 79.19, -107.86}},
                 {0x808080, {53.59, 0.0, 0.0}}};
    for (const auto& c : cases) {
        const Lab lab = ColourDifference::ToLab(Hex(c.rgb));
        EXPECT_NEAR(lab.L, c.lab.L, 0.02) << std::hex << c.rgb;
        EXPECT_NEAR(lab.a, c.lab.a, 0.02) << std::hex << c.rgb;
        EXPECT_NEAR(lab.b, c.lab.b, 0.02) << std::hex << c.rgb;
    }
}

// Red and green part for a person with normal sight and meet for the colour blind; blue and
// yellow stay apart for all; a grey is the same grey to everyone.
TEST(ColourDifference, ColourBlindVisionsMergeRedWithGreenButNotBlueWithYellow) {
    const struct {
        const char* name;
        unsigned first, second;
        double normalAtLeast;
        double deuteranopeAtMost;  // negative: at least its absolute value
        double protanopeAtMost;
    } cases[] = {
        {"red and green", 0xC8102E, 0x00853F, 60.0, 10.0, 20.0},
        {"red and dark green", 0xC8102E, 0x006847, 60.0, 20.0, 10.0},
        {"blue and yellow", 0x1A3E8C, 0xFFD100, 60.0, -50.0, -50.0},
        {"orange and yellow", 0xFF6F00, 0xFFD100, 30.0, 15.0, 22.0},
    };
    for (const auto& c : cases) {
        const kl::Color a = Hex(c.first);
        const kl::Color b = Hex(c.second);
        EXPECT_GE(ColourDifference::Between(a, b, Vision::Normal), c.normalAtLeast) << c.name;
        const auto bound = [&](Vision v, double limit) {
            const double d = ColourDifference::Between(a, b, v);
            if (limit >= 0.0)
                EXPECT_LE(d, limit) << c.name;
            else
                EXPECT_GE(d, -limit) << c.name;
        };
        bound(Vision::Deuteranopia, c.deuteranopeAtMost);
        bound(Vision::Protanopia, c.protanopeAtMost);
        double least = 1e9;
        for (const Vision v : ColourDifference::kVisions)
            least = std::min(least, ColourDifference::Between(a, b, v));
        EXPECT_DOUBLE_EQ(ColourDifference::Least(a, b), least) << c.name;
    }
    for (const Vision v : ColourDifference::kVisions) {
        const Lab grey = ColourDifference::ToLab(Hex(0x808080), v);
        EXPECT_NEAR(grey.L, 53.59, 0.05);
        EXPECT_NEAR(grey.a, 0.0, 0.05);
        EXPECT_NEAR(grey.b, 0.0, 0.05);
    }
}

/// A made-up team whose kits are these shirts (shorts and socks of the same colour).
Team TeamOf(std::vector<unsigned> shirts) {
    Team t;
    t.Name = "Made-up";
    for (const unsigned s : shirts)
        t.KitColor.push_back(Hex(s));
    return t;
}

TEST(KitClash, SecondSideTakesItsOtherKitOrTheOneThatClashesLeast) {
    constexpr unsigned kRed = 0xC8102E;
    const struct {
        const char* name;
        unsigned side1;                // side 1's shirt
        std::vector<unsigned> shirts;  // side 2's kits
        std::int32_t chosen;
        std::int32_t plays;
    } cases[] = {
        {"no clash: as chosen", kRed, {0xFFFFFF, 0xC8102E}, 0, 0},
        {"no clash, second kit chosen", kRed, {0xC8102E, 0xFFFFFF}, 1, 1},
        {"clash: the other kit", kRed, {0xCE1126, 0xFFFFFF}, 0, 1},
        {"clash on the second kit: the first", kRed, {0xFFFFFF, 0xD52B1E}, 1, 0},
        {"both clash: the farther (maroon, not red)", kRed, {0xC60C30, 0x8A1538}, 0, 1},
        {"both clash, the chosen one farther: kept", kRed, {0x8A1538, 0xC60C30}, 0, 0},
        {"both the same colour: kept", kRed, {0xC8102E, 0xC8102E}, 1, 1},
        {"three kits: the first that does not clash", kRed, {0xC8102E, 0xD52B1E, 0x1A3E8C}, 0, 2},
        {"a number the team lacks is its first kit", kRed, {0xFFFFFF, 0xC8102E}, 7, 0},
        {"a negative number clashing: the other", kRed, {0xC8102E, 0xFFFFFF}, -1, 1},
        {"colour blind only: red against green", kRed, {0x006847, 0xFFFFFF}, 0, 1},
        {"navy against black", 0x141414, {0x0A3161, 0xFFD100}, 0, 1},
    };
    for (const auto& c : cases) {
        const Kit side1{Hex(c.side1), Hex(0xFFFFFF), Hex(c.side1)};
        EXPECT_EQ(KitClash::SecondSideKit(side1, TeamOf(c.shirts), c.chosen), c.plays) << c.name;
    }
}

// Only the shirts decide: a white shirt over navy shorts against a white shirt over black is
// the same figure in play, and a red shirt over white shorts against a white one over red is
// not.
TEST(KitClash, TheShirtsDecide) {
    const Kit england{Hex(0xFFFFFF), Hex(0x1B2A4A), Hex(0xFFFFFF)};
    const Kit germany{Hex(0xFFFFFF), Hex(0x141414), Hex(0xFFFFFF)};
    const Kit redOverWhite{Hex(0xC8102E), Hex(0xFFFFFF), Hex(0xFFFFFF)};
    const Kit whiteOverRed{Hex(0xFFFFFF), Hex(0xC8102E), Hex(0xC8102E)};
    EXPECT_TRUE(KitClash::Clash(england, germany));
    EXPECT_FALSE(KitClash::Clash(redOverWhite, whiteOverRed));
    EXPECT_DOUBLE_EQ(KitClash::Difference(england, germany),
                     KitClash::Difference(germany, england));
}

TEST(Kit, AKitIsItsShirtWithTheShortsAndSocksOfTheSameNumber) {
    Team t = TeamOf({0xFF0000, 0x0000FF});
    EXPECT_EQ(Kit::Of(t, 1), (Kit{Hex(0x0000FF), Hex(0x0000FF), Hex(0x0000FF)}))
        << "no shorts or socks given: all the shirt's colour";
    t.KitShorts = {Hex(0xFFFFFF), Hex(0x000000)};
    t.KitSocks = {Hex(0x00FF00), Hex(0xFFFF00)};
    EXPECT_EQ(Kit::Of(t, 0), (Kit{Hex(0xFF0000), Hex(0xFFFFFF), Hex(0x00FF00)}));
    EXPECT_EQ(Kit::Of(t, 1), (Kit{Hex(0x0000FF), Hex(0x000000), Hex(0xFFFF00)}));
    EXPECT_EQ(Kit::Of(t, 2), Kit::Of(t, 0)) << "a number it has no kit for: the first";
    EXPECT_EQ(Kit::Of(t, -1), Kit::Of(t, 0));
    EXPECT_EQ(Kit::Of(Team{}, 0), Kit{}) << "no kits: white";
}

class ShippedKitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Content = LoadCatalog(std::filesystem::path(KL_TEST_ASSETS_DIR) / "catalog.json");
    }
    const Team& Named(const std::string& name) const {
        for (const Team& t : m_Content.m_Teams)
            if (t.Name == name) return t;
        ADD_FAILURE() << "no team " << name;
        return m_Content.m_Teams.front();
    }
    Content m_Content;
};

// Pairs people meet: World Cup group games, teams in the same colours, and colours that only
// the colour blind mix up. Side 1 plays its chosen kit; the last column is side 2's.
TEST_F(ShippedKitsTest, KnownLookAlikesAndWorldCupPairingsPlayInKitsThatDoNotClash) {
    const struct {
        const char* side1;
        std::int32_t kit1;
        const char* side2;
        std::int32_t kit2;
        bool clash;  // the kits as chosen
        std::int32_t plays;
    } cases[] = {
        // World Cup group games.
        {"Iran", 0, "England", 0, true, 1},  // white against white
        {"England", 0, "United States", 0, true, 1},
        {"United States", 0, "Wales", 0, false, 0},
        {"England", 0, "Iran", 1, false, 1},  // the chosen red second kit stays
        {"England", 1, "Iran", 1, true, 0},   // red against red
        {"Denmark", 0, "Tunisia", 0, true, 1},
        {"Spain", 0, "Costa Rica", 0, true, 1},
        {"Belgium", 0, "Morocco", 0, true, 1},
        {"Switzerland", 0, "Serbia", 0, true, 1},
        {"Portugal", 0, "South Korea", 0, true, 1},  // dark red against red: black
        {"France", 0, "Denmark", 0, false, 0},
        {"Argentina", 0, "Saudi Arabia", 0, false, 0},  // sky blue against white
        {"Germany", 0, "Japan", 0, false, 0},
        {"Brazil", 0, "Serbia", 0, false, 0},
        // Alike to everyone.
        {"Argentina", 0, "Uruguay", 0, true, 1},  // two sky blues
        {"Qatar", 0, "Qatar", 0, true, 1},        // a team against itself
        {"Qatar", 1, "Qatar", 1, true, 0},
        {"Germany", 1, "United States", 1, true, 0},  // black against navy
        // Alike to the colour blind only.
        {"Netherlands", 0, "Ecuador", 0, true, 1},  // orange and yellow, a group game
        {"Mexico", 0, "Poland", 1, true, 0},        // green and red, a group game
        {"Cameroon", 0, "Morocco", 0, true, 1},
        // Both of side 2's kits clash: the one that clashes least.
        {"Qatar", 0, "Wales", 0, true, 0},  // maroon: red, not teal
        {"Qatar", 0, "South Korea", 0, true, 0},
    };
    for (const auto& c : cases) {
        const Team& team1 = Named(c.side1);
        const Team& team2 = Named(c.side2);
        const std::string pair =
            std::string(c.side1) + " " + std::to_string(c.kit1) + " v " + c.side2;
        EXPECT_EQ(KitClash::Clash(Kit::Of(team1, c.kit1), Kit::Of(team2, c.kit2)), c.clash) << pair;
        EXPECT_EQ(KitClash::SecondSideKit(Kit::Of(team1, c.kit1), team2, c.kit2), c.plays) << pair;
    }
}

// Every team's two kits tell it apart from itself, so a team can always meet itself; and
// across the 496 pairings in first kits only a few are left alike, each where both of side
// 2's kits clash.
TEST_F(ShippedKitsTest, EveryTeamsTwoKitsDifferAndFewPairingsAreLeftAlike) {
    std::vector<std::string> alike;
    const std::size_t teams = 32;
    for (std::size_t a = 0; a < teams; ++a) {
        const Team& first = m_Content.m_Teams[a];
        EXPECT_FALSE(KitClash::Clash(Kit::Of(first, 0), Kit::Of(first, 1))) << first.Name;
        for (std::size_t b = a + 1; b < teams; ++b) {
            const Team& second = m_Content.m_Teams[b];
            const Kit home = Kit::Of(first, 0);
            const std::int32_t plays = KitClash::SecondSideKit(home, second, 0);
            if (!KitClash::Clash(home, Kit::Of(second, plays))) continue;
            alike.push_back(first.Name + " v " + second.Name);
            EXPECT_TRUE(KitClash::Clash(home, Kit::Of(second, 1 - plays)))
                << alike.back() << ": a kit that does not clash was left";
        }
    }
    EXPECT_LE(alike.size(), 5u) << ::testing::PrintToString(alike);
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
