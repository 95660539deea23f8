/*
 * Checks the player's settings, two volumes, two switches and the keys of two sides, as they go to
 * the store and back and as commands are bound to other keys. The load tests attach a store, and a
 * log where lines matter, write raw values and compare the result with the defaults; the binding
 * tests need neither. The nine key commands share one rule, that no key serves two of them. A load
 * that finds a clash puts back both default sets, while Bind swaps the two keys.
 */
#include "profile/GameSettings.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

using K1 = GameSettings::Key1;
using K2 = GameSettings::Key2;

TEST(GameSettingsTest, AFreshStorePlaysWithTheUsualKeysFullVolumeAndVibration) {
    kl::SettingsStore store;
    GameSettings s;
    s.m_Store = &store;
    // These three differ from the defaults, so a load that passed over missing keys would leave
    // them and fail.
    s.MusicVolume = 3;
    s.KeySet1[0] = SDLK_z;
    s.GoalReplays = false;
    s.Load();
    EXPECT_EQ(s.MusicVolume, GameSettings::kFullVolume);
    EXPECT_EQ(s.EffectsVolume, GameSettings::kFullVolume);
    EXPECT_TRUE(s.Vibration);
    EXPECT_TRUE(s.GoalReplays);
    EXPECT_EQ(s.KeySet1, GameSettings::kDefaultKeys1);
    EXPECT_EQ(s.KeySet2, GameSettings::kDefaultKeys2);
    EXPECT_EQ(s.Key(K1::Left), SDLK_LEFT);
    EXPECT_EQ(s.Key(K2::Shot), SDLK_v);
}

TEST(GameSettingsTest, EverySettingSurvivesSaveAndLoad) {
    kl::SettingsStore store;
    GameSettings saved;
    saved.m_Store = &store;
    // Each value set here differs from what a fresh store gives, so one lost on the way would come
    // back as its default and show.
    saved.MusicVolume = 2;
    saved.EffectsVolume = 0;
    saved.Vibration = false;
    saved.GoalReplays = false;
    // Neither Space nor A is a default key of either side, so these two calls swap nothing.
    saved.Bind(K1::Jump, SDLK_SPACE);
    saved.Bind(K2::Left, SDLK_a);
    saved.Save();
    EXPECT_EQ(store.SaveCount(), 1);

    GameSettings loaded;
    loaded.m_Store = &store;
    loaded.Load();
    EXPECT_EQ(loaded.MusicVolume, 2);
    EXPECT_EQ(loaded.EffectsVolume, 0);
    EXPECT_FALSE(loaded.Vibration);
    EXPECT_FALSE(loaded.GoalReplays);
    EXPECT_EQ(loaded.Key(K1::Jump), SDLK_SPACE);
    EXPECT_EQ(loaded.Key(K2::Left), SDLK_a);
}

// A hand-edited file: each value that cannot be used is its default, named once in the log.
TEST(GameSettingsTest, ASettingThatCannotBeUsedIsItsDefaultWithOneLine) {
    using Value = kl::SettingsStore::Value;
    struct Case {
        const char* key;
        Value stored;
        std::string line;  // empty: none
    };
    // A setting falls back to its own default, not to 0 as a profile field does: a volume to 10, a
    // switch to 1, a key to that command's usual one. The line gives a key as its number, so the
    // fallback for V reads 118.
    const Case cases[] = {
        {"Settings_MusicVolume", 40,
         "settings: Settings_MusicVolume = 40: must be 0 to 10; using 10"},
        {"Settings_EffectsVolume", -3,
         "settings: Settings_EffectsVolume = -3: must be 0 to 10; using 10"},
        {"Settings_MusicVolume", std::string("5"),
         R"(settings: Settings_MusicVolume = "5": a text, not a number; using 10)"},
        {"Settings_Vibration", 2, "settings: Settings_Vibration = 2: must be 0 or 1; using 1"},
        {"Settings_GoalReplays", -1,
         "settings: Settings_GoalReplays = -1: must be 0 or 1; using 1"},
        {"Settings_Keys1_0", -1,
         "settings: Settings_Keys1_0 = -1: not a key; using " + std::to_string(SDLK_LEFT)},
        {"Settings_Keys2_3", std::string("v"),
         R"(settings: Settings_Keys2_3 = "v": a text, not a number; using )" +
             std::to_string(SDLK_v)},
        // No key at all is the usual one, as a fresh store has it.
        {"Settings_Keys1_2", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new store for each case, so a bad value from an earlier one cannot add a second line.
        kl::SettingsStore store;
        if (const auto* n = std::get_if<std::int32_t>(&c.stored))
            store.SetInt(c.key, *n);
        else
            store.SetString(c.key, std::get<std::string>(c.stored));
        kl::Log log{kl::Log::Sink{}};
        GameSettings s;
        s.m_Store = &store;
        s.m_Log = &log;
        // Set away from the defaults, so settings whose keys are missing from the store must be
        // filled in too.
        s.MusicVolume = 3;
        s.Vibration = false;
        s.GoalReplays = false;
        s.Load();
        // One set of checks fits all the cases, since each bad value ends as the default that a
        // missing key gives.
        EXPECT_EQ(s.MusicVolume, GameSettings::kFullVolume);
        EXPECT_EQ(s.EffectsVolume, GameSettings::kFullVolume);
        EXPECT_TRUE(s.Vibration);
        EXPECT_TRUE(s.GoalReplays);
        EXPECT_EQ(s.KeySet1, GameSettings::kDefaultKeys1);
        EXPECT_EQ(s.KeySet2, GameSettings::kDefaultKeys2);
        if (!c.line.empty())
            EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
                      std::vector<std::string>{c.line});
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(GameSettingsTest, AKeyGivenToTwoCommandsPutsBackTheUsualKeys) {
    kl::SettingsStore store;
    // A is free, so this choice would be fine by itself. The B below clashes with Keys1_2, which
    // has no stored key and so holds its usual B. One clash drops both sets, and the A is lost
    // with them.
    store.SetInt("Settings_Keys1_0", SDLK_a);
    store.SetInt("Settings_Keys2_1", SDLK_b);  // side 1 jumps on B
    kl::Log log{kl::Log::Sink{}};
    GameSettings s;
    s.m_Store = &store;
    s.m_Log = &log;
    s.Load();
    EXPECT_EQ(s.KeySet1, GameSettings::kDefaultKeys1);
    EXPECT_EQ(s.KeySet2, GameSettings::kDefaultKeys2);
    EXPECT_EQ(std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
              std::vector<std::string>{"settings: Settings_Keys2_1 = " + std::to_string(SDLK_b) +
                                       ": the key of Settings_Keys1_2 too; using the usual keys"});
}

// A key steers one command only: taking one from another command swaps the two.
TEST(GameSettingsTest, BindingATakenKeySwapsItWithTheCommandThatHadIt) {
    struct Case {
        const char* what;
        bool firstSet;
        // Position in the chosen set, cast to Key1 or Key2 below, so the enum values must follow
        // the order of the arrays.
        int command;
        std::int32_t key;
        GameSettings::Keys1 keys1;
        GameSettings::Keys2 keys2;
    };
    // In "from the other set", command 3 of the second set holds V and takes the left arrow, so
    // command 0 of the first set gets V in return. In "within the first set", command 2 gives its
    // B to command 3 for M.
    const Case cases[] = {
        {"a free key",
         true,
         0,
         SDLK_a,
         {SDLK_a, SDLK_RIGHT, SDLK_b, SDLK_m, SDLK_n},
         GameSettings::kDefaultKeys2},
        {"within the first set",
         true,
         2,
         SDLK_m,
         {SDLK_LEFT, SDLK_RIGHT, SDLK_m, SDLK_b, SDLK_n},
         GameSettings::kDefaultKeys2},
        {"from the other set",
         false,
         3,
         SDLK_LEFT,
         {SDLK_v, SDLK_RIGHT, SDLK_b, SDLK_m, SDLK_n},
         {SDLK_q, SDLK_w, SDLK_c, SDLK_LEFT}},
        {"its own key again", false, 1, SDLK_w, GameSettings::kDefaultKeys1,
         GameSettings::kDefaultKeys2},
    };
    for (const Case& c : cases) {
        // A new object per case starts from the usual keys, which the expected sets assume.
        GameSettings s;
        if (c.firstSet)
            s.Bind(static_cast<K1>(c.command), c.key);
        else
            s.Bind(static_cast<K2>(c.command), c.key);
        EXPECT_EQ(s.KeySet1, c.keys1) << c.what;
        EXPECT_EQ(s.KeySet2, c.keys2) << c.what;
    }
}

TEST(GameSettingsTest, RestoreDefaultsPutsEverythingBack) {
    GameSettings s;
    s.MusicVolume = 1;
    s.EffectsVolume = 1;
    s.Vibration = false;
    s.GoalReplays = false;
    s.Bind(K1::Left, SDLK_z);
    // No store is attached, so this has to work on the fields alone.
    s.RestoreDefaults();
    EXPECT_EQ(s.MusicVolume, GameSettings::kFullVolume);
    EXPECT_EQ(s.EffectsVolume, GameSettings::kFullVolume);
    EXPECT_TRUE(s.Vibration);
    EXPECT_TRUE(s.GoalReplays);
    EXPECT_EQ(s.KeySet1, GameSettings::kDefaultKeys1);
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
