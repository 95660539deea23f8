/*
 * Tests how a player profile moves between its fields and the settings store: initial values,
 * loading with range checks, saving, the daily match date and the internet check. Most tests use
 * one fixture that ties a profile to a store and a test device; they put raw values in the store
 * and load, or set fields and save, then compare the other end. A table of 32-bit keys drives the
 * bulk checks, and a search of kProfileFields reads a field back by its key. The last test runs a
 * profile with neither store nor device.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/TestDevice.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "profile/ProfileFields.h"
#include "profile/ProfileJson.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;

// GoogleTest builds a new fixture for each test, so no stored value carries over from one test to
// the next.
class DataStorageTest : public ::testing::Test {
protected:
    // Declared before profile, which takes the addresses of both: members are built in this order
    // and destroyed in reverse, so the store and the device outlive it.
    kl::SettingsStore store;
    kl::TestDevice device;
    DataStorage profile{&store, &device};
};

// Stored 32-bit fields, their keys and a value each may hold. This fixture has no catalogue, so
// Ball and Field take any number.
struct IntKey {
    const char* key;
    std::int32_t DataStorage::*field;
    // Nonzero in each row, so it differs from the 0 that a missing key loads as.
    std::int32_t value;
};
// Each value must lie in its field's range, or a load gives 0 instead: DifficultyLevel's 2 is the
// top of 0 to 2. The save test builds its expected store from these rows, so a new stored 32-bit
// field needs a row here, or that test finds a key it does not expect.
constexpr IntKey kIntKeys[] = {
    {"m_FirstTimeInGame", &DataStorage::m_FirstTimeInGame, 1},
    {"Coin", &DataStorage::Coin, 5000},
    {"Ball", &DataStorage::Ball, 101},
    {"Field", &DataStorage::Field, 102},
    {"Team1Kit", &DataStorage::Team1Kit, 1},
    {"Team2Kit", &DataStorage::Team2Kit, 1},
    {"LastDailyMatch_Year", &DataStorage::LastDailyMatch_Year, 200},
    {"PersianLeagueEnable", &DataStorage::PersianLeagueEnable, 1},
    {"ChampionsLeagueEnable", &DataStorage::ChampionsLeagueEnable, 1},
    {"PremierLeagueEnable", &DataStorage::PremierLeagueEnable, 1},
    {"LaLigaEnable", &DataStorage::LaLigaEnable, 1},
    {"PersianLeagueEnableByVideo", &DataStorage::PersianLeagueEnableByVideo, 1},
    {"ChampionsLeagueEnableByVideo", &DataStorage::ChampionsLeagueEnableByVideo, 1},
    {"PremierLeagueEnableByVideo", &DataStorage::PremierLeagueEnableByVideo, 1},
    {"LaLigaEnableByVideo", &DataStorage::LaLigaEnableByVideo, 1},
    {"DifficultyLevel", &DataStorage::DifficultyLevel, 2},
    {"Team2Control", &DataStorage::Team2Control, 1},
    {"LastDailyMatch_CalendarYear", &DataStorage::LastDailyMatch_CalendarYear, 2025},
};

TEST(DataStorageDefaultsTest, ConstructorGivesTheDocumentedInitialValues) {
    // A braced list becomes a JSON object when each element is a pair led by a string, so the
    // outer braces make an object, while {true, true} stays an array.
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
        {"LastDailyMatch_CalendarYear", 0},
        {"DailyMatch_Year", 0},
        {"DailyMatch_CalendarYear", 0},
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
    // Compares the whole dump, so a field added, dropped or given another initial value fails
    // here.
    EXPECT_EQ(ToJson(DataStorage{}), expected);
}

TEST_F(DataStorageTest, FreshStoreZeroesStoredFieldsAndKeepsTransientOnes) {
    // A load from an empty store gives 0, so a field still at 7 is one the load skipped.
    for (const auto& k : kIntKeys)
        profile.*k.field = 7;
    profile.MuteMusic = true;
    // These four have no stored key, so a load must leave them alone. Each gets a value other than
    // its initial one, so a reset to the constructor's values would show too.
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
    for (const auto& k : kIntKeys)
        store.SetInt(k.key, k.value);
    profile.LoadData();
    for (const auto& k : kIntKeys)
        EXPECT_EQ(profile.*k.field, k.value) << k.key;
}

// What a field holds after a load, a boolean as 0 or 1.
std::int32_t Loaded(const DataStorage& d, std::string_view key) {
    // A list field matches neither member type below, so asking for one ends in the failure after
    // the loop.
    for (const ProfileField& f : kProfileFields) {
        if (f.key != key) continue;
        // Reads as d.*(*m): get_if gives a pointer to the member pointer, or null when the variant
        // holds another type.
        if (const auto* m = std::get_if<std::int32_t DataStorage::*>(&f.member)) return d.**m;
        if (const auto* m = std::get_if<bool DataStorage::*>(&f.member)) return d.**m ? 1 : 0;
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned; no case in the table below expects -1.
    ADD_FAILURE() << "no integer or boolean field under " << key;
    return -1;
}

// A hand-edited file must not reach the screens with a value none of them can show: the dump
// would say level 7 while match set-up shows Normal, the coin counter would show -100. Each
// bad value is named once, however often the profile is loaded.
TEST_F(DataStorageTest, AStoredValueItsFieldCannotHoldLoadsAsZeroWithOneLine) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* key;
        kl::SettingsStore::Value stored;
        std::int32_t loaded;
        const char* line;  // empty: none
    };
    // The wording follows the range: "0 or more" for Coin, which may go up to the largest 32-bit
    // value, "0 or 1" for a switch, "0 to 366" for a day. The day is tried on both sides of its
    // limit: 366 loads, 367 does not.
    const Case cases[] = {
        {"Coin", std::string("5000"), 0,
         R"(profile: Coin = "5000": a text, not a number; using 0)"},
        {"Coin", -100, 0, "profile: Coin = -100: must be 0 or more; using 0"},
        {"Coin", kMost, kMost, ""},
        {"DifficultyLevel", 7, 0, "profile: DifficultyLevel = 7: must be 0 to 2; using 0"},
        {"DifficultyLevel", -1, 0, "profile: DifficultyLevel = -1: must be 0 to 2; using 0"},
        {"DifficultyLevel", 2, 2, ""},
        {"Team2Control", 5, 0, "profile: Team2Control = 5: must be 0 or 1; using 0"},
        {"m_FirstTimeInGame", 2, 0, "profile: m_FirstTimeInGame = 2: must be 0 or 1; using 0"},
        {"LastDailyMatch_Year", 367, 0,
         "profile: LastDailyMatch_Year = 367: must be 0 to 366; using 0"},
        {"LastDailyMatch_Year", 366, 366, ""},
        {"LastDailyMatch_CalendarYear", -2026, 0,
         "profile: LastDailyMatch_CalendarYear = -2026: must be 0 to 9999; using 0"},
        {"PersianLeagueEnable", 5, 0, "profile: PersianLeagueEnable = 5: must be 0 or 1; using 0"},
        {"LaLigaEnableByVideo", std::string("1"), 0,
         R"(profile: LaLigaEnableByVideo = "1": a text, not a number; using 0)"},
        {"MuteMusic", 2, 0, "profile: MuteMusic = 2: must be 0 or 1; using 0"},
        {"MuteMusic", std::string("yes"), 0,
         R"(profile: MuteMusic = "yes": a text, not a number; using 0)"},
        // Without a catalogue any pitch number is taken; a text never is.
        {"Field", std::string("1"), 0, R"(profile: Field = "1": a text, not a number; using 0)"},
        {"Field", 9, 9, ""},
        {"Team1Kit", std::string(50, 'k'), 0,
         R"(profile: Team1Kit = "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"...: a text, not a number; using 0)"},
    };
    kl::Log log{kl::Log::Sink{}};
    profile.m_Log = &log;
    for (const Case& c : cases) {
        // The inner brackets join ": " to a std::string first, as two C strings cannot be added.
        SCOPED_TRACE(c.key + (": " + std::string(c.line)));
        store.DeleteAll();
        // No case uses this key, so its 1 must come through whatever happens to the key under
        // test.
        store.SetInt("Team2Kit", 1);
        if (const auto* n = std::get_if<std::int32_t>(&c.stored))
            store.SetInt(c.key, *n);
        else
            store.SetString(c.key, std::get<std::string>(c.stored));
        // Cleared before both loads and not between them, so the lines checked below are the total
        // for the two.
        log.Clear();

        // With DifficultyLevel stored as 7, the first load logs the line, sets the field to 0 and
        // puts 0 in the store; the second finds that 0, which is in range, and adds nothing.
        profile.LoadData();
        profile.LoadData();  // as the main menu's loader does after the start-up load

        EXPECT_EQ(Loaded(profile, c.key), c.loaded);
        EXPECT_EQ(profile.Team2Kit, 1) << "the other keys load";
        // The store holds the default at once: the next save keeps it, the next load is quiet.
        EXPECT_EQ(store.Values().at(c.key),
                  *c.line ? kl::SettingsStore::Value{c.loaded} : c.stored);
        if (*c.line)
            EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
                      std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(DataStorageTest, TheDailyMatchCountsAsPlayedOnlyOnItsDayOfItsYear) {
    struct Case {
        const char* what;
        std::int32_t lastDay, lastYear;  // as stored
        std::int32_t year, day;          // today
        bool playedToday;
        std::int32_t recordedYear;  // after today is set
    };
    // SetDailyDate fills in a missing year: a stored day up to today's counts as this year's, a
    // later one as last year's. With today at day 64 of 2026, day 10 gives 2026 and day 300 gives
    // 2025, since day 300 of 2026 is still to come. Day 0 means no match was played and gets no
    // year, and a year already stored is kept.
    const Case cases[] = {
        {"played today", 64, 2026, 2026, 64, true, 2026},
        {"played yesterday", 63, 2026, 2026, 64, false, 2026},
        {"played on this date last year", 64, 2025, 2026, 64, false, 2025},
        {"never played", 0, 0, 2026, 64, false, 0},
        // Files from before the year was kept hold only the day.
        {"an old file, played today", 64, 0, 2026, 64, true, 2026},
        {"an old file, played earlier this year", 10, 0, 2026, 64, false, 2026},
        {"an old file, played last year", 300, 0, 2026, 64, false, 2025},
    };
    for (const Case& c : cases) {
        // Both fields are set before SetDailyDate, because that call is what works out the missing
        // year from them.
        profile.LastDailyMatch_Year = c.lastDay;
        profile.LastDailyMatch_CalendarYear = c.lastYear;
        profile.SetDailyDate(c.year, c.day);
        EXPECT_EQ(profile.DailyMatchPlayedToday(), c.playedToday) << c.what;
        EXPECT_EQ(profile.LastDailyMatch_CalendarYear, c.recordedYear) << c.what;
    }
}

// Day 64 is 5 March in a year without a leap day: 31 + 28 + 5.
TEST_F(DataStorageTest, AnOldFilesDayHidesTheCardForOneDayAtMost) {
    // Played on 5 March of some year, stored without the year; the game is next run on 5 March.
    store.SetInt("LastDailyMatch_Year", 64);
    // Loading comes first: the file has no year, so the load sets it to 0, and SetDailyDate then
    // turns that 0 into 2026.
    profile.LoadData();
    profile.SetDailyDate(2026, 64);
    EXPECT_TRUE(profile.DailyMatchPlayedToday());
    // The save fixes the assumed year. Without it the profiles below would load year 0 again, and
    // day 64 of 2027 would be taken for a match played that day.
    profile.SaveData();
    EXPECT_EQ(store.GetInt("LastDailyMatch_CalendarYear"), 2026);

    for (const auto& [year, day] : {std::pair{2026, 65}, std::pair{2027, 64}}) {
        // A new profile on the same store stands in for a later run of the game, which knows just
        // what was saved.
        DataStorage later{&store, nullptr};
        later.LoadData();
        later.SetDailyDate(year, day);
        EXPECT_FALSE(later.DailyMatchPlayedToday()) << year << " day " << day;
    }
}

TEST_F(DataStorageTest, PlayingTheDailyMatchRecordsTodaysDayAndYear) {
    profile.SetDailyDate(2026, 64);
    // Copies the day and year given to SetDailyDate into the two stored fields, so the date has to
    // be set first.
    profile.MarkDailyMatchPlayed();
    EXPECT_TRUE(profile.DailyMatchPlayedToday());
    profile.SaveData();
    EXPECT_EQ(store.GetInt("LastDailyMatch_Year"), 64);
    EXPECT_EQ(store.GetInt("LastDailyMatch_CalendarYear"), 2026);
    // The recorded 2026 stays in the profile, so the same day number no longer matches once the
    // year moves on.
    profile.SetDailyDate(2027, 64);
    EXPECT_FALSE(profile.DailyMatchPlayedToday()) << "a year on, the card is back";
}

TEST_F(DataStorageTest, MuteMusicIsTrueExactlyWhenStoredAsOne) {
    const std::pair<std::int32_t, bool> cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        store.SetInt("MuteMusic", stored);
        // Starts from the opposite value, so a load that left the field alone would fail in each
        // case.
        profile.MuteMusic = !expected;
        profile.LoadData();
        EXPECT_EQ(profile.MuteMusic, expected) << "stored " << stored;
    }
}

TEST_F(DataStorageTest, AfterLoadBothAvailabilityArraysAreTwoTrues) {
    // The stored zeros are there to be ignored: a load makes both entries true. Unlocks_Fields1 is
    // left out, so a missing key is covered as well.
    store.SetInt("Unlocks_Balls0", 0);
    store.SetInt("Unlocks_Balls1", 0);
    store.SetInt("Unlocks_Fields0", 0);
    // Lists of one and three entries show that the load also restores the length of two, not just
    // the values.
    profile.Unlocks_Balls = {false};
    profile.Unlocks_Fields = {false, false, false};

    profile.LoadData();

    EXPECT_EQ(profile.Unlocks_Balls, (std::vector<bool>{true, true}));
    EXPECT_EQ(profile.Unlocks_Fields, (std::vector<bool>{true, true}));
}

TEST_F(DataStorageTest, SaveWritesExactlyTheStoredFieldsThenSavesTheStore) {
    for (const auto& k : kIntKeys)
        profile.*k.field = k.value;
    profile.MuteMusic = true;
    // Transient fields must not reach the store.
    profile.Team1ID = 5;
    profile.MatchType = 1;
    profile.TutModeEnabled = true;

    profile.SaveData();

    // The full map is compared, so a key too many fails just as a missing one does.
    std::map<std::string, kl::SettingsStore::Value> expected;
    for (const auto& k : kIntKeys)
        expected[k.key] = k.value;
    expected["MuteMusic"] = 1;
    // A list is stored as one key per entry, its name followed by the index from 0.
    for (const char* key :
         {"Unlocks_Balls0", "Unlocks_Balls1", "Unlocks_Fields0", "Unlocks_Fields1"})
        expected[key] = 1;
    // The career is stored as one JSON text and compared letter by letter, so its members must
    // stand here in the alphabetical order in which they are written.
    expected["Career"] = std::string(
        R"({"cupsWon":0,"currentRun":0,"longestRun":0,"matches":[],"teams":{},)"
        R"("totals":{"drawn":0,"goalsAgainst":0,"goalsFor":0,"lost":0,"played":0,"won":0}})");
    EXPECT_EQ(store.Values(), expected);
    // All the keys go out in one save of the store, not one save per field.
    EXPECT_EQ(store.SaveCount(), 1);
}

TEST_F(DataStorageTest, SaveWritesFalseAsZeroAndLoadReadsItBack) {
    // An earlier 1 under the key shows up a save that skips false values, as the 1 would still be
    // there afterwards.
    store.SetInt("MuteMusic", 1);
    profile.MuteMusic = false;
    profile.Coin = 250;
    profile.SaveData();
    // The fallback of -1 keeps a missing key from passing as a stored 0.
    EXPECT_EQ(store.GetInt("MuteMusic", -1), 0);

    DataStorage other{&store, nullptr};
    other.LoadData();
    EXPECT_FALSE(other.MuteMusic);
    EXPECT_EQ(other.Coin, 250);
}

TEST_F(DataStorageTest, ResetDateZeroesTheBalanceAndSavesAtOnce) {
    profile.Coin = 340;
    profile.Team1Kit = 1;
    // SaveData is not called here: the kit's 1 reaches the store through the save that ResetDate
    // makes itself.
    profile.ResetDate();
    EXPECT_EQ(profile.Coin, 0);
    EXPECT_EQ(store.GetInt("Coin", -1), 0);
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
        // The profile holds the device's address, so the next check sees this change without a new
        // profile.
        device.reachability = reachability;
        EXPECT_EQ(profile.CheckInternet(), expected) << static_cast<int>(reachability);
    }
}

TEST(DataStorageWithoutServicesTest, LoadAndSaveDoNothingAndThereIsNoInternet) {
    DataStorage profile;
    profile.Coin = 9;
    // Differs from the two trues a load would give, so it shows that LoadData left the profile
    // untouched.
    profile.Unlocks_Balls = {false};
    profile.LoadData();
    profile.SaveData();
    // The balance still drops from 9 to 0 in memory, though there is no store to save it to.
    profile.ResetDate();
    EXPECT_EQ(profile.Unlocks_Balls, std::vector<bool>{false});
    EXPECT_EQ(profile.Coin, 0);
    EXPECT_FALSE(profile.CheckInternet());
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
