// The keys of saved profiles, spelled out once. Players' settings.json files hold these exact
// names (misspellings and odd cases included); renaming one in the code would load every
// existing profile as a fresh one. If a key must really change, it needs a migration, not an
// edit here.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/localization/Localization.h"
#include "platform/store/SettingsStore.h"
#include "presentation/SplashControl.h"
#include "profile/DataStorage.h"
#include "profile/GameSettings.h"
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline {
namespace {

std::set<std::string> Keys(const kl::SettingsStore& store) {
    std::set<std::string> keys;
    for (const auto& [key, value] : store.Values())
        keys.insert(key);
    return keys;
}

// Numbered keys: `prefix` followed by 0 .. count - 1.
void AddNumbered(std::set<std::string>& keys, const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i)
        keys.insert(prefix + std::to_string(i));
}

TEST(StoredKeys, AProfileSavesUnderTheKeysSavedFilesHold) {
    kl::SettingsStore store;
    Catalog::DataStorage profile(&store, nullptr);
    profile.SaveData();

    std::set<std::string> expected{
        "m_FirstTimeInGame",
        "Coin",
        "Ball",
        "Field",
        "Team1Kit",
        "Team2Kit",
        "LastDailyMatch_Year",
        "LastDailyMatch_CalendarYear",
        "MuteMusic",
        "ChampionsLeagueEnable",
        "PersianLeagueEnable",
        "PremierLeagueEnable",
        "LaLigaEnable",
        "PersianLeagueEnableByVideo",
        "ChampionsLeagueEnableByVideo",
        "PremierLeagueEnableByVideo",
        "LaLigaEnableByVideo",
        "DifficultyLevel",
        "Team2Control",
        "Career",
    };
    AddNumbered(expected, "Unlocks_Balls", static_cast<int>(profile.Unlocks_Balls.size()));
    AddNumbered(expected, "Unlocks_Fields", static_cast<int>(profile.Unlocks_Fields.size()));
    EXPECT_EQ(Keys(store), expected);
}

TEST(StoredKeys, TheCupSavesUnderTheKeysSavedFilesHold) {
    kl::SettingsStore store;
    Catalog::LeagueControl cup(&store);
    cup.SaveData();

    std::set<std::string> expected{"HaveSavedWorldCup2022", "WorldCup2022_Level",
                                   "WorldCup2022_PlayerTeamID"};
    AddNumbered(expected, "WorldCup2022_Teams1-", 16);
    AddNumbered(expected, "WorldCup2022_Teams2-", 8);
    AddNumbered(expected, "WorldCup2022_Teams3-", 4);
    AddNumbered(expected, "WorldCup2022_Teams4-", 2);
    EXPECT_EQ(Keys(store), expected);
}

TEST(StoredKeys, SettingsLanguageAndSplashKeepTheirKeys) {
    kl::SettingsStore store;
    Catalog::GameSettings settings;
    settings.m_Store = &store;
    settings.Save();

    std::set<std::string> expected{"Settings_MusicVolume", "Settings_EffectsVolume",
                                   "Settings_GoalReplays", "Settings_Vibration"};
    AddNumbered(expected, "Settings_Keys1_", 5);
    AddNumbered(expected, "Settings_Keys2_", 4);
    EXPECT_EQ(Keys(store), expected);

    EXPECT_STREQ(kl::Localization::kRecordKey, "LOCALIZATION_LANGUAGE");
    EXPECT_STREQ(::SplashControl::kSeenKey, "SplashSeen");
}

}  // namespace
}  // namespace Brivo::Kickline
