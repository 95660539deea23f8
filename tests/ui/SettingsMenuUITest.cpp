/*
 * Tests the settings screen from the player's side: arrows and key buttons are clicked, and the
 * result is checked in the live settings, the shown text, the audio and the saved store. The
 * fixture opens the screen from the main menu before each test. Remapping takes two steps, a click
 * on a key button that starts a wait and then a key tap that ends it.
 */
#include "ui/SettingsMenuUI.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Text.h"
#include "profile/GameSettings.h"
#include "ui/MainMenuUI.h"
#include "ui/MatchSetupFixture.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::Catalog::GameSettings;
using Brivo::Kickline::UI::SettingsMenuUI;

// Starts each test with the settings open and the main menu hidden.
class SettingsScreen : public MatchSetupFixture {
protected:
    void SetUp() override {
        // Has to come first: it builds the game and the main menu that the click needs.
        MatchSetupFixture::SetUp();
        Click(Screens().m_MainMenuUI, "BtnSettings");
    }
    kl::Object* Screen() { return Screens().Screen("m_SettingsMenuUI"); }
    SettingsMenuUI& Ui() { return ScreenOf<SettingsMenuUI>(); }
    GameSettings& Settings() { return game->Settings(); }
    /// A key going down for one frame, as a keyboard gives it.
    void Tap(int key) {
        // Down for one frame, then up for one, so a second tap of the same key counts as a new
        // press. The pump is removed at the end so later frames get no more key events.
        game->Engine().SetEventPump([key](kl::Input& in) { in.SetKey(key, true); });
        Frames(1);
        game->Engine().SetEventPump([key](kl::Input& in) { in.SetKey(key, false); });
        Frames(1);
        game->Engine().SetEventPump({});
    }
    // The index is the number in the button's name, 2 for BtnKey2. It is not range-checked, so the
    // -1 that Waiting() gives when idle must not be passed.
    std::string KeyShown(int index) {
        return Ui().m_KeyNames[static_cast<std::size_t>(index)]->text;
    }
};

TEST_F(SettingsScreen, OpensFromTheMainMenuAndBackReturns) {
    EXPECT_TRUE(Screen()->ActiveInHierarchy());
    EXPECT_FALSE(Screens().m_MainMenuUI->ActiveInHierarchy());
    Click(Screen(), "BtnBack");
    EXPECT_FALSE(Screen()->ActiveInHierarchy());
    EXPECT_TRUE(Screens().m_MainMenuUI->ActiveInHierarchy());
}

TEST_F(SettingsScreen, VolumesChangeApartAreAppliedAndSaved) {
    // Volumes go in whole steps from 10, and the audio gets a tenth of the number: two steps down
    // give 8 and 0.8, one gives 9 and 0.9.
    Click(Screen(), "SoundPanel/MusicArrows/MusicDown");
    Click(Screen(), "SoundPanel/MusicArrows/MusicDown");
    Click(Screen(), "SoundPanel/EffectsArrows/EffectsDown");
    EXPECT_EQ(Settings().MusicVolume, 8);
    EXPECT_EQ(Settings().EffectsVolume, 9);
    EXPECT_FLOAT_EQ(Ctx().audio()->MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Ctx().audio()->EffectsVolume(), 0.9f);
    EXPECT_EQ(Ctx().store().GetInt("Settings_MusicVolume"), 8);
    EXPECT_EQ(Ui().m_MusicVolume->text, "8");
    // At full volume only the lower arrow shows.
    EXPECT_TRUE(Shown(Screen(), "SoundPanel/EffectsArrows/EffectsDown"));
    // Goes from 9 back to 10, where the upper arrow has nothing left to do and hides.
    Click(Screen(), "SoundPanel/EffectsArrows/EffectsUp");
    EXPECT_FALSE(Shown(Screen(), "SoundPanel/EffectsArrows/EffectsUp"));
}

TEST_F(SettingsScreen, OnOffRowsToggleAndAreSaved) {
    using Brivo::Kickline::Catalog::GameSettings;
    // Member pointers tie each arrow to its setting, store key and text, so one loop checks both
    // rows. One row uses a right arrow and the other a left.
    const struct {
        const char* arrow;
        const char* key;
        bool GameSettings::*setting;
        kl::Text* SettingsMenuUI::*shown;
    } rows[] = {
        {"SoundPanel/VibrationArrows/VibrationRight", "Settings_Vibration",
         &GameSettings::Vibration, &SettingsMenuUI::m_Vibration},
        {"SoundPanel/GoalReplaysArrows/GoalReplaysLeft", "Settings_GoalReplays",
         &GameSettings::GoalReplays, &SettingsMenuUI::m_GoalReplays},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ((Ui().*row.shown)->text, "On");
        Click(Screen(), row.arrow);
        EXPECT_FALSE(Settings().*row.setting);
        // The fallback is the opposite of the expected value, here and after the second click, so
        // a value that was never saved fails the check.
        EXPECT_EQ(Ctx().store().GetInt(row.key, 1), 0);
        EXPECT_EQ((Ui().*row.shown)->text, "Off");
        Click(Screen(), row.arrow);
        EXPECT_TRUE(Settings().*row.setting);
        EXPECT_EQ(Ctx().store().GetInt(row.key, 0), 1);
    }
}

TEST_F(SettingsScreen, AKeyIsRemappedSavedAndComesBackAfterARestart) {
    Click(Screen(), "KeysPanel/BtnKey2");
    EXPECT_EQ(Ui().Waiting(), 2);
    EXPECT_EQ(KeyShown(2), "Press...");
    Tap(SDLK_SPACE);
    EXPECT_EQ(Ui().Waiting(), -1);
    EXPECT_EQ(Settings().Key(GameSettings::Key1::Jump), SDLK_SPACE);
    EXPECT_EQ(KeyShown(2), "Space");
    EXPECT_EQ(Ctx().store().GetInt("Settings_Keys1_2"), SDLK_SPACE);

    // A new run on the same store: the key is still there.
    GameSettings restarted;
    // The store must be set before Load, which reads the saved keys from it.
    restarted.m_Store = &Ctx().store();
    restarted.Load();
    EXPECT_EQ(restarted.Key(GameSettings::Key1::Jump), SDLK_SPACE);
}

TEST_F(SettingsScreen, EscapeWhileWaitingGivesUpWithoutLeavingTheScreen) {
    Click(Screen(), "KeysPanel/BtnKey5");
    // The wait takes this Escape: the key keeps its default, Q, and the screen stays open.
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(Ui().Waiting(), -1);
    EXPECT_EQ(Settings().Key(GameSettings::Key2::Left), SDLK_q);
    EXPECT_TRUE(Screen()->ActiveInHierarchy());
    // The next Escape is the desktop Back again.
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(Screen()->ActiveInHierarchy());
}

TEST_F(SettingsScreen, RestoreDefaultsPutsKeysAndVolumesBackAndSaves) {
    // Changes a volume and a key first, so that restoring has something of each kind to undo.
    Click(Screen(), "SoundPanel/MusicArrows/MusicDown");
    Click(Screen(), "KeysPanel/BtnKey0");
    Tap(SDLK_a);
    Click(Screen(), "BtnDefaults");
    EXPECT_EQ(Settings().KeySet1, GameSettings::kDefaultKeys1);
    EXPECT_EQ(Settings().MusicVolume, GameSettings::kFullVolume);
    // Left in the store, and not the A tapped above, shows that the defaults were saved and not
    // just applied.
    EXPECT_EQ(Ctx().store().GetInt("Settings_Keys1_0"), SDLK_LEFT);
    EXPECT_FLOAT_EQ(Ctx().audio()->MusicVolume(), 1.0f);
}

}  // namespace
