/*
 * Covers how the profile moves between memory and the settings store. LoadData and SaveData
 * exchange a fixed set of fields with the store, while the rest live in memory alone and must
 * neither be reset by a load nor written by a save. The kIntKeys table drives the checks of the
 * integer fields, and MuteMusic and the unlock arrays are tested apart because they are stored as
 * integers but held as bool. Further tests cover ResetDate, the internet check and a profile that
 * has no services attached.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalog/DataStorage.h"
#include "catalog/ProfileJson.h"
#include "platform/device/TestDevice.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;

class DataStorageTest : public ::testing::Test {
protected:
    kl::SettingsStore store;
    kl::TestDevice device;
    // Must come after store and device, whose addresses it takes.
    DataStorage profile{&store, &device};
};

// Stored 32-bit fields and their keys.
struct IntKey {
    const char* key;
    // A pointer to member, so one loop can set or check the field by way of profile.*field.
    std::int32_t DataStorage::*field;
};
// A newly stored integer field needs a row here; otherwise the exact comparison in the save test
// finds a key it doesn't expect.
constexpr IntKey kIntKeys[] = {
    {"m_FirstTimeInGame", &DataStorage::m_FirstTimeInGame},
    {"Coin", &DataStorage::Coin},
    {"Ball", &DataStorage::Ball},
    {"Field", &DataStorage::Field},
    {"Team1Kit", &DataStorage::Team1Kit},
    {"Team2Kit", &DataStorage::Team2Kit},
    {"LastDailyMatch_Year", &DataStorage::LastDailyMatch_Year},
    {"PersianLeagueEnable", &DataStorage::PersianLeagueEnable},
    {"ChampionsLeagueEnable", &DataStorage::ChampionsLeagueEnable},
    {"PremierLeagueEnable", &DataStorage::PremierLeagueEnable},
    {"LaLigaEnable", &DataStorage::LaLigaEnable},
    {"PersianLeagueEnableByVideo", &DataStorage::PersianLeagueEnableByVideo},
    {"ChampionsLeagueEnableByVideo", &DataStorage::ChampionsLeagueEnableByVideo},
    {"PremierLeagueEnableByVideo", &DataStorage::PremierLeagueEnableByVideo},
    {"LaLigaEnableByVideo", &DataStorage::LaLigaEnableByVideo},
    {"DifficultyLevel", &DataStorage::DifficultyLevel},
    {"Team2Control", &DataStorage::Team2Control},
};

TEST(DataStorageDefaultsTest, ConstructorGivesTheDocumentedInitialValues) {
    // Compared as a whole object, so a field added to ToJson, or a changed default, fails until it
    // is entered here.
    const json expected = {
        {"Mute", false},
        {"m_FirstTimeInGame", 0},
        {"VideoCountSeen", 0},
        {"LastDayVideoSeen", 0},
        {"PersianLeagueEnable", 0},
        {"ChampionsLeagueEnable", 0},
        {"PremierLeagueEnable", 0},
        {"LaLigaEnable", 0},
        {"PersianLeagueEnableByVideo", 0},
        {"ChampionsLeagueEnableByVideo", 0},
        {"PremierLeagueEnableByVideo", 0},
        {"LaLigaEnableByVideo", 0},
        {"PlayerScore", 0},
        {"PlayerTeamNum", 1},
        {"Team1ID", 0},
        {"Team2ID", 0},
        {"Team1Kit", 0},
        {"Team2Kit", 0},
        {"Team1Control", 0},
        {"Team2Control", 1},
        {"PlayerTeamFormation", 0},
        {"PlayerTeamPositions", json::array()},
        {"PlayedCupMatch", false},
        {"m_IsChampion", false},
        {"MatchType", 0},
        {"WinCupTeam", 0},
        {"TutModeEnabled", false},
        {"MatchMaxTime", 3},
        {"LastDailyMatch_Year", 0},
        {"DailyMatch_Year", 0},
        {"DailyMatch", 0},
        {"DifficultyLevel", 0},
        {"CameraDistance", 4},
        {"CameraAngle", 4},
        {"CameraMovement", 4},
        {"Coin", 0},
        {"Level", 0},
        {"Ball", 0},
        {"Field", 0},
        {"Unlocks_Balls", {true, true}},
        {"Unlocks_Fields", {true, true}},
        {"MuteMusic", false},
    };
    EXPECT_EQ(ToJson(DataStorage{}), expected);
}

TEST_F(DataStorageTest, FreshStoreZeroesStoredFieldsAndKeepsTransientOnes) {
    // Seven is neither a default of these fields nor the expected result, so a zero afterwards
    // must come from LoadData. Team2Control shows the difference: it is constructed as 1, but an
    // empty store loads it as 0.
    for (const auto& k : kIntKeys)
        profile.*k.field = 7;
    profile.MuteMusic = true;
    profile.Team1ID = 12;
    profile.MatchType = 3;
    profile.PlayedCupMatch = true;
    profile.MatchMaxTime = 5;

    profile.LoadData();

    for (const auto& k : kIntKeys)
        EXPECT_EQ(profile.*k.field, 0) << k.key;
    EXPECT_FALSE(profile.MuteMusic);
    EXPECT_EQ(profile.Team1ID, 12);
    EXPECT_EQ(profile.MatchType, 3);
    EXPECT_TRUE(profile.PlayedCupMatch);
    EXPECT_EQ(profile.MatchMaxTime, 5);
    EXPECT_TRUE(store.Values().empty()) << "loading writes nothing";
}

TEST_F(DataStorageTest, LoadReadsEachStoredFieldFromItsKey) {
    // Consecutive values from 100 give each key its own number, so two swapped keys would be
    // noticed.
    std::int32_t value = 100;
    for (const auto& k : kIntKeys)
        store.SetInt(k.key, value++);
    profile.LoadData();
    value = 100;
    for (const auto& k : kIntKeys)
        EXPECT_EQ(profile.*k.field, value++) << k.key;
}

TEST_F(DataStorageTest, MuteMusicIsTrueExactlyWhenStoredAsOne) {
    // Not the usual rule that nonzero means true: 2 and -1 both load as false.
    const std::pair<std::int32_t, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        store.SetInt("MuteMusic", stored);
        // Starts from the opposite value, so a load that left the field alone would fail.
        profile.MuteMusic = !expected;
        profile.LoadData();
        EXPECT_EQ(profile.MuteMusic, expected) << "stored " << stored;
    }
}

TEST_F(DataStorageTest, AfterLoadBothAvailabilityArraysAreTwoTrues) {
    // The stored zeros must have no effect: these keys are written by SaveData, but loading sets
    // both arrays to two trues regardless.
    store.SetInt("Unlocks_Balls0", 0);
    store.SetInt("Unlocks_Balls1", 0);
    store.SetInt("Unlocks_Fields0", 0);
    // Wrong lengths, one and three, show that loading replaces the arrays and doesn't just
    // overwrite elements.
    profile.Unlocks_Balls = {false};
    profile.Unlocks_Fields = {false, false, false};

    profile.LoadData();

    EXPECT_EQ(profile.Unlocks_Balls, (std::vector<bool>{true, true}));
    EXPECT_EQ(profile.Unlocks_Fields, (std::vector<bool>{true, true}));
}

TEST_F(DataStorageTest, SaveWritesExactlyTheStoredFieldsThenSavesTheStore) {
    std::int32_t value = 100;
    for (const auto& k : kIntKeys)
        profile.*k.field = value++;
    profile.MuteMusic = true;
    // Transient fields must not reach the store.
    profile.Team1ID = 5;
    profile.MatchType = 1;
    profile.TutModeEnabled = true;

    profile.SaveData();

    // Built as the complete content of the store. The four unlock keys are 1 because a new profile
    // starts with both arrays true.
    std::map<std::string, kl::SettingsStore::Value> expected;
    value = 100;
    for (const auto& k : kIntKeys)
        expected[k.key] = value++;
    expected["MuteMusic"] = 1;
    for (const char* key :
         {"Unlocks_Balls0", "Unlocks_Balls1", "Unlocks_Fields0", "Unlocks_Fields1"})
        expected[key] = 1;
    // Equality of the whole map also proves that the three transient fields set above were not
    // written.
    EXPECT_EQ(store.Values(), expected);
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(DataStorageTest, SaveWritesFalseAsZeroAndLoadReadsItBack) {
    // An earlier 1 must be overwritten with 0; skipping the write for false would leave the music
    // muted on the next load.
    store.SetInt("MuteMusic", 1);
    profile.MuteMusic = false;
    profile.Coin = 250;
    profile.SaveData();
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("MuteMusic", -1), 0);

    // A second profile on the same store, so the values can't come from the first one's memory.
    // Loading needs no device.
    DataStorage other{&store, nullptr};
    other.LoadData();
    EXPECT_FALSE(other.MuteMusic);
    EXPECT_EQ(other.Coin, 250);
}

TEST_F(DataStorageTest, ResetDateZeroesTheBalanceAndSavesAtOnce) {
    profile.Coin = 340;
    profile.Team1Kit = 1;
    profile.ResetDate();
    EXPECT_EQ(profile.Coin, 0);
    EXPECT_EQ(store.GetInt("Coin", -1), 0);
    // The kit was set in memory and never saved by the test, so finding it in the store shows that
    // ResetDate saves the whole profile and not just the coins.
    EXPECT_EQ(store.GetInt("Team1Kit"), 1);
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(DataStorageTest, CheckInternetFollowsTheDeviceReachability) {
    const std::pair<kl::Reachability, bool> cases[] = {
        {kl::Reachability::NotReachable, false},
        {kl::Reachability::CarrierDataNetwork, true},
        {kl::Reachability::LocalAreaNetwork, true},
    };
    for (const auto& [reachability, expected] : cases) {
        // Changed after the profile was built, so the answer must be read from the device on each
        // call.
        device.reachability = reachability;
        EXPECT_EQ(profile.CheckInternet(), expected) << static_cast<int>(reachability);
    }
}

TEST(DataStorageWithoutServicesTest, LoadAndSaveDoNothingAndThereIsNoInternet) {
    // Built without arguments, so it has neither store nor device.
    DataStorage profile;
    profile.Coin = 9;
    profile.Unlocks_Balls = {false};
    profile.LoadData();
    profile.SaveData();
    profile.ResetDate();
    // A load with a store would have made this two trues, so the single false shows that LoadData
    // returned without touching the profile.
    EXPECT_EQ(profile.Unlocks_Balls, std::vector<bool>{false});
    // ResetDate still clears the balance in memory, from 9 to 0, though there is nowhere to save
    // it.
    EXPECT_EQ(profile.Coin, 0);
    EXPECT_FALSE(profile.CheckInternet());
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
