/*
 * Pins how LeagueControl keeps its World Cup state in a SettingsStore and what ToJson shows of it.
 * The fixture's tests set public fields or store keys by hand, call SaveData or LoadData, then
 * look at the other side, so the key spelling is checked too: a list entry is stored under the
 * list's name, a dash and its index from 0. One store serves the fixture's league and further
 * LeagueControl objects made in a test. Tests outside the fixture use a league with no store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "tournament/LeagueControl.h"
#include "tournament/LeagueJson.h"

namespace Brivo::Kickline::Catalog {
namespace {

class LeagueControlTest : public ::testing::Test {
protected:
    // Declared before league, which is given its address: members are built in this order and
    // destroyed in reverse, so the store outlives its user.
    kl::SettingsStore store;
    LeagueControl league{&store};
};

std::vector<std::int32_t> Sequence(std::size_t count, std::int32_t first) {
    std::vector<std::int32_t> out(count);
    for (auto& v : out)
        v = first++;
    return out;
}

TEST(LeagueControlConstructionTest, FourListsOf16AndMatchesOf28AllZero) {
    const LeagueControl league;
    for (const auto* list : {&league.WorldCup2022_Teams1, &league.WorldCup2022_Teams2,
                             &league.WorldCup2022_Teams3, &league.WorldCup2022_Teams4})
        EXPECT_EQ(*list, std::vector<std::int32_t>(16, 0));
    EXPECT_EQ(league.Matches, std::vector<std::int32_t>(28, 0));
    EXPECT_FALSE(league.HaveSavedWorldCup2022);
    EXPECT_EQ(league.WorldCup2022_Level, 0);
}

TEST_F(LeagueControlTest, FreshStoreGivesNoTournamentLevelZeroAndZeroLists) {
    // These fields get non-zero values first, so the zeros checked below can only come from
    // LoadData and not from the constructor.
    league.HaveSavedWorldCup2022 = true;
    league.WorldCup2022_Level = 3;
    league.WorldCup2022_PlayerTeamID = 9;
    // 7 marks an entry as untouched: wherever it survives, LoadData did not write.
    for (auto* list : {&league.WorldCup2022_Teams1, &league.WorldCup2022_Teams2,
                       &league.WorldCup2022_Teams3, &league.WorldCup2022_Teams4})
        *list = std::vector<std::int32_t>(list->size(), 7);

    league.LoadData();

    EXPECT_FALSE(league.HaveSavedWorldCup2022);
    EXPECT_EQ(league.WorldCup2022_Level, 0);
    EXPECT_EQ(league.WorldCup2022_PlayerTeamID, 0);
    EXPECT_EQ(league.WorldCup2022_Teams1, std::vector<std::int32_t>(16, 0));
    // Only the entries a stage uses are loaded; the rest of each 16-entry list is left alone.
    EXPECT_EQ(league.WorldCup2022_Teams2,
              (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(league.WorldCup2022_Teams3[3], 0);
    EXPECT_EQ(league.WorldCup2022_Teams3[4], 7);
    EXPECT_EQ(league.WorldCup2022_Teams4[1], 0);
    EXPECT_EQ(league.WorldCup2022_Teams4[2], 7);
    EXPECT_TRUE(store.Values().empty()) << "loading writes nothing";
}

TEST_F(LeagueControlTest, SavedFlagIsTrueExactlyWhenStoredAsOne) {
    // 2 must read as false, so a test for non-zero would not do.
    const std::pair<std::int32_t, bool> cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& [stored, expected] : cases) {
        LeagueControl drawn{&store};
        drawn.WorldCup2022_PlayerTeamID = 3;
        drawn.CreateWorldCup2022();
        drawn.SaveData();
        // Has to come after SaveData, which writes this key itself and would replace the value
        // under test.
        store.SetInt("HaveSavedWorldCup2022", stored);
        league.LoadData();
        EXPECT_EQ(league.HaveSavedWorldCup2022, expected) << "stored " << stored;
    }
}

TEST_F(LeagueControlTest, SaveThenLoadRoundTripsTheTournament) {
    // The shape the draw and two results leave: lists of exactly 16, 8, 4 and 2 entries, one
    // team of each pair going on; within a list every entry a different team, so a key written
    // to the wrong entry shows. The final's list is not reached yet and holds anything.
    league.HaveSavedWorldCup2022 = true;
    league.WorldCup2022_Level = 2;
    league.WorldCup2022_PlayerTeamID = 10;
    league.WorldCup2022_Teams1 = Sequence(16, 10);
    // One winner from each pair of the list before: 10 and 11 send on 10, 12 and 13 send on 13. In
    // the next list 10 and 13 send on 10, 14 and 17 send on 17.
    league.WorldCup2022_Teams2 = {10, 13, 14, 17, 18, 21, 22, 25};
    league.WorldCup2022_Teams3 = {10, 17, 18, 25};
    league.WorldCup2022_Teams4 = Sequence(2, 28);
    league.WorldCup2022_TeamID2 = 17;  // transient
    league.WorldCup2022_Eliminated = true;

    league.SaveData();

    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_EQ(store.Values().size(), 3u + 16u + 8u + 4u + 2u) << "transient fields stay out";
    EXPECT_EQ(store.GetInt("HaveSavedWorldCup2022"), 1);
    EXPECT_EQ(store.GetInt("WorldCup2022_Level"), 2);
    EXPECT_EQ(store.GetInt("WorldCup2022_PlayerTeamID"), 10);
    EXPECT_EQ(store.GetInt("WorldCup2022_Teams1-0"), 10);
    EXPECT_EQ(store.GetInt("WorldCup2022_Teams1-15"), 25);
    EXPECT_EQ(store.GetInt("WorldCup2022_Teams2-7"), 25);
    EXPECT_EQ(store.GetInt("WorldCup2022_Teams3-1"), 17);
    EXPECT_EQ(store.GetInt("WorldCup2022_Teams4-1"), 29);
    EXPECT_FALSE(store.HasKey("WorldCup2022_Teams4-2"));

    LeagueControl loaded{&store};
    loaded.LoadData();
    EXPECT_TRUE(loaded.HaveSavedWorldCup2022);
    EXPECT_EQ(loaded.WorldCup2022_Level, 2);
    EXPECT_EQ(loaded.WorldCup2022_PlayerTeamID, 10);
    EXPECT_EQ(loaded.WorldCup2022_Teams1, Sequence(16, 10));
    // loaded still has the 16 entries from its constructor while league was assigned eight, so
    // only the first eight are compared.
    EXPECT_EQ(std::vector<std::int32_t>(loaded.WorldCup2022_Teams2.begin(),
                                        loaded.WorldCup2022_Teams2.begin() + 8),
              league.WorldCup2022_Teams2);
    EXPECT_EQ(loaded.WorldCup2022_Teams3[1], 17);
    EXPECT_EQ(loaded.WorldCup2022_Teams3[3], 25);
    EXPECT_EQ(loaded.WorldCup2022_Teams4[1], 29);
    EXPECT_FALSE(loaded.WorldCup2022_Eliminated);
}

TEST_F(LeagueControlTest, FalseFlagIsWrittenAsZero) {
    // Starting from 1 shows that a false flag overwrites an old true one instead of being skipped.
    store.SetInt("HaveSavedWorldCup2022", 1);
    league.SaveData();
    EXPECT_EQ(store.GetInt("HaveSavedWorldCup2022", -1), 0);
}

TEST_F(LeagueControlTest, ListsShorterThanAStageAreGrownNotOverrun) {
    league.WorldCup2022_Teams4.clear();
    league.SaveData();
    EXPECT_EQ(store.GetInt("WorldCup2022_Teams4-1", -1), 0);
    store.SetInt("WorldCup2022_Teams4-1", 3);
    league.LoadData();
    // The list ends with exactly the two entries the final uses; it does not go back to 16.
    EXPECT_EQ(league.WorldCup2022_Teams4, (std::vector<std::int32_t>{0, 3}));
}

TEST(LeagueControlWithoutStoreTest, LoadAndSaveDoNothing) {
    LeagueControl league;
    league.WorldCup2022_Level = 2;
    league.LoadData();
    league.SaveData();
    // An empty store would have set the level to 0; keeping 2 shows that LoadData leaves it alone
    // without a store.
    EXPECT_EQ(league.WorldCup2022_Level, 2);
}

TEST(LeagueControlJsonTest, DumpsEveryStateFieldWithItsType) {
    LeagueControl league;
    league.HaveSavedWorldCup2022 = true;
    league.WorldCup2022_TeamID2 = -1;
    league.WorldCup2022_Teams4 = {3, 9};
    const auto dump = ToJson(league);
    // The checks below name eleven different keys, so with this count the test fails when a field
    // is added to the dump or dropped from it.
    EXPECT_EQ(dump.size(), 11u);
    // A JSON boolean does not equal the number 1, so this checks the type as well.
    EXPECT_EQ(dump["HaveSavedWorldCup2022"], true);
    EXPECT_EQ(dump["WorldCup2022_Eliminated"], false);
    EXPECT_EQ(dump["WorldCup2022_TeamID2"], -1);
    EXPECT_EQ(dump["WorldCup2022_Teams4"], nlohmann::json::array({3, 9}));
    EXPECT_EQ(dump["WorldCup2022_Teams1"].size(), 16u);
    EXPECT_EQ(dump["Matches"].size(), 28u);
    for (const char* key : {"WorldCup2022_Level", "WorldCup2022_PlayerTeamID",
                            "WorldCup2022_TeamID1", "WorldCup2022_Teams2", "WorldCup2022_Teams3"})
        EXPECT_TRUE(dump.contains(key)) << key;
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
