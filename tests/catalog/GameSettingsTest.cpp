/*
 * Checks how GameSettings loads, saves, rebinds and resets its two volumes, its vibration flag and
 * its two key sets. The storage tests point m_Store at a local SettingsStore before they call Load
 * or Save, while the binding and reset tests set no store and work on the object alone. Keys are
 * read back either one by one through Key() or as the whole KeySet1 and KeySet2.
 */
#include "catalog/GameSettings.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::Catalog {
namespace {

using K1 = GameSettings::Key1;
using K2 = GameSettings::Key2;

TEST(GameSettingsTest, AFreshStorePlaysWithTheUsualKeysFullVolumeAndVibration) {
    kl::SettingsStore store;
    GameSettings s;
    s.m_Store = &store;
    // Stale values are planted before Load: a Load that skipped keys absent from the store would
    // leave the 3 and SDLK_z in place and fail below.
    s.MusicVolume = 3;
    s.KeySet1[0] = SDLK_z;
    s.Load();
    EXPECT_EQ(s.MusicVolume, GameSettings::kFullVolume);
    EXPECT_EQ(s.EffectsVolume, GameSettings::kFullVolume);
    EXPECT_TRUE(s.Vibration);
    EXPECT_EQ(s.KeySet1, GameSettings::kDefaultKeys1);
    EXPECT_EQ(s.KeySet2, GameSettings::kDefaultKeys2);
    EXPECT_EQ(s.Key(K1::Left), SDLK_LEFT);
    EXPECT_EQ(s.Key(K2::Shot), SDLK_v);
}

TEST(GameSettingsTest, EverySettingSurvivesSaveAndLoad) {
    kl::SettingsStore store;
    GameSettings saved;
    saved.m_Store = &store;
    saved.MusicVolume = 2;
    saved.EffectsVolume = 0;
    saved.Vibration = false;
    // Neither SDLK_SPACE nor SDLK_a is a default key, so each Bind changes one command and swaps
    // nothing.
    saved.Bind(K1::Jump, SDLK_SPACE);
    saved.Bind(K2::Left, SDLK_a);
    saved.Save();
    // Writing all the settings counts as a single save of the store.
    EXPECT_EQ(store.SaveCount(), 1);

    // A second object is used so that the expected values can only have come through the store.
    GameSettings loaded;
    loaded.m_Store = &store;
    loaded.Load();
    EXPECT_EQ(loaded.MusicVolume, 2);
    EXPECT_EQ(loaded.EffectsVolume, 0);
    EXPECT_FALSE(loaded.Vibration);
    EXPECT_EQ(loaded.Key(K1::Jump), SDLK_SPACE);
    EXPECT_EQ(loaded.Key(K2::Left), SDLK_a);
}

TEST(GameSettingsTest, ADamagedStoreIsBroughtBackIntoRange) {
    kl::SettingsStore store;
    // The volumes are pulled to the nearer end: 40 loads as kFullVolume and -3 as 0.
    // Settings_Keys1_2 is entry 2 of the first set, the Jump key.
    store.SetInt("Settings_MusicVolume", 40);
    store.SetInt("Settings_EffectsVolume", -3);
    store.SetInt("Settings_Keys1_2", 0);
    GameSettings s;
    s.m_Store = &store;
    s.Load();
    EXPECT_EQ(s.MusicVolume, GameSettings::kFullVolume);
    EXPECT_EQ(s.EffectsVolume, 0);
    EXPECT_EQ(s.Key(K1::Jump), SDLK_b) << "no key at all is the usual one";
}

// A key steers one command only: taking one from another command swaps the two.
TEST(GameSettingsTest, BindingATakenKeySwapsItWithTheCommandThatHadIt) {
    // The command is an index, cast to Key1 or Key2 depending on firstSet. Both complete sets are
    // expected, so a change to an unrelated command fails too.
    struct Case {
        const char* what;
        bool firstSet;
        int command;
        std::int32_t key;
        GameSettings::Keys1 keys1;
        GameSettings::Keys2 keys2;
    };
    // The defaults are left, right, b, m, n in the first set and q, w, c, v in the second. In the
    // third case command 3 of the second set gives up v for the left arrow, so command 0 of the
    // first set, which had the arrow, receives v.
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
        // Each case starts from the default keys; a shared object would carry earlier bindings
        // along.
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
    s.Bind(K1::Left, SDLK_z);
    s.RestoreDefaults();
    EXPECT_EQ(s.MusicVolume, GameSettings::kFullVolume);
    EXPECT_EQ(s.EffectsVolume, GameSettings::kFullVolume);
    EXPECT_TRUE(s.Vibration);
    EXPECT_EQ(s.KeySet1, GameSettings::kDefaultKeys1);
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
