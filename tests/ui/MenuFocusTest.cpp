/*
 * Drives the menus with simulated keys, controller buttons and stick moves, and checks which
 * control the focus ring surrounds and what a press does. Input is fed to the engine frame by
 * frame, and Ringed() then gives the name of the ringed control, or an empty string while no ring
 * shows. The first key on a screen without a ring only shows it, so many tests spend one tap on
 * that before the taps that move or press. The parameterised test fixes the Tab order of whole
 * screens; the single tests cover arrows, overlays, skipped controls and keys that a screen takes
 * for itself.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "platform/localization/Localization.h"
#include "profile/GameSettings.h"
#include "ui/FocusFixture.h"
#include "ui/SettingsMenuUI.h"
#include "ui/TeamSelectPanel.h"
#include "ui/TutorialUI.h"

namespace {

using Brivo::Kickline::Catalog::GameSettings;
using Brivo::Kickline::UI::SettingsMenuUI;
using Brivo::Kickline::UI::TutorialUI;
using Brivo::Kickline::UI::UIControl;

// The screens whose Tab order is checked; FocusOrderOnScreen::Show holds the way to reach each one
// from the main menu.
enum class Screen { MainMenu, Friendly, Setup, Settings, LeavePrompt };

// One screen in one language with its expected Tab order. The name becomes the suffix of the
// generated test's name, so it must be unique and hold only letters, digits or underscores.
struct OrderCase {
    const char* name;
    Screen screen;
    // Switches the game to Persian before the screen is shown.
    bool persian;
    /// From where the focus starts, once round with Tab.
    std::vector<std::string> order;
};

class FocusOrderOnScreen : public FocusFixture, public ::testing::WithParamInterface<OrderCase> {
protected:
    // Brings up the screen, starting from the main menu that is already open. ShowFriendly and
    // ShowSetup do not hide the main menu, so it is hidden first; otherwise its controls could
    // join the round. Settings and the leave prompt are opened through their own buttons, as a
    // player would open them.
    void Show(Screen screen) {
        UIControl& ui = Screens();
        switch (screen) {
            case Screen::MainMenu:
                break;
            case Screen::Friendly:
                UIControl::Hide(ui.m_MainMenuUI);
                ShowFriendly();
                break;
            case Screen::Setup:
                UIControl::Hide(ui.m_MainMenuUI);
                ShowSetup();
                break;
            case Screen::Settings:
                Click(ui.m_MainMenuUI, "BtnSettings");
                break;
            case Screen::LeavePrompt:
                Click(ui.m_MainMenuUI, "BottomBar/BtnExit");
                break;
        }
    }
};

// Asks for one name more than the screen has controls, so the last one must be the first again.
// TeamSelection lists five controls, so six names are compared, from BtnNext round to BtnNext. A
// control that is missing, extra or out of place shifts the list and fails the comparison.
TEST_P(FocusOrderOnScreen, TabWalksTheControlsRowByRow) {
    const OrderCase& c = GetParam();
    if (c.persian) {
        ASSERT_TRUE(Ctx().localization().SwitchLanguage(kl::LanguageCode::FA));
    }
    Show(c.screen);
    EXPECT_EQ(TabRound(static_cast<int>(c.order.size()) + 1), [&] {
        auto round = c.order;
        round.push_back(c.order.front());  // and back to the start
        return round;
    }());
}

// The lists follow the layout row by row, so moving, adding or removing a control on one of these
// screens means changing its list here, in both languages where both are listed.
INSTANTIATE_TEST_SUITE_P(
    Screens, FocusOrderOnScreen,
    ::testing::Values(
        OrderCase{"MainMenu",
                  Screen::MainMenu,
                  false,
                  {"BtnFriendlyMatch", "BtnDailyMatch", "BtnWorldCup2022", "BtnTutorial",
                   "BtnCareer", "BtnRate", "BtnProducts", "BtnFreeCoin", "BtnExit",
                   "BtnChangeLanguage", "BtnMuteMusic", "BtnSettings", "BtnAddCoin", "BtnLeagues"}},
        // The same screen in Persian: mirrored and each row read from the right, so a
        // right-to-left reader meets the controls in the order an English one does.
        OrderCase{"MainMenuPersian",
                  Screen::MainMenu,
                  true,
                  {"BtnFriendlyMatch", "BtnDailyMatch", "BtnWorldCup2022", "BtnTutorial",
                   "BtnCareer", "BtnRate", "BtnProducts", "BtnFreeCoin", "BtnExit",
                   "BtnChangeLanguage", "BtnMuteMusic", "BtnSettings", "BtnAddCoin", "BtnLeagues"}},
        OrderCase{"TeamSelection",
                  Screen::Friendly,
                  false,
                  {"BtnNext", "BtnAddCoin", "Team1Panel", "Team2Panel", "BtnBack"}},
        OrderCase{"MatchSetup",
                  Screen::Setup,
                  false,
                  {"BtnNext", "BtnAddCoin", "Kit1", "Kit2", "BallRow", "PitchRow", "LengthRow",
                   "LevelRow", "PlayersRow", "BtnBack"}},
        OrderCase{"MatchSetupPersian",
                  Screen::Setup,
                  true,
                  // The teams keep their sides (side 2's kit is read first from the right);
                  // the rows beneath are mirrored.
                  {"BtnNext", "BtnAddCoin", "Kit2", "Kit1", "BallRow", "PitchRow", "LengthRow",
                   "LevelRow", "PlayersRow", "BtnBack"}},
        OrderCase{"Settings",
                  Screen::Settings,
                  false,
                  {"MusicArrows", "BtnKey0", "BtnKey5", "EffectsArrows", "BtnKey1", "BtnKey6",
                   "VibrationArrows", "BtnKey2", "BtnKey7", "BtnKey3", "BtnKey8",
                   "GoalReplaysArrows", "BtnKey4", "BtnBack", "BtnDefaults"}},
        // Over the main menu, whose controls the veil keeps out; it starts on staying.
        OrderCase{"LeavePrompt", Screen::LeavePrompt, false, {"BtnBack", "No", "Yes"}}),
    [](const auto& info) { return std::string(info.param.name); });

using MenuFocus = FocusFixture;

// Enter on the main menu needs two taps, one to show the ring and one to press. The sounds of that
// press are then compared with those of a real click on the same button, which shows that both
// take the same path.
TEST_F(MenuFocus, TheFirstKeyShowsTheFocusThenEnterPressesAsAClickDoes) {
    // The cast holds only because the test services use the recording audio, which keeps a list of
    // the clips played.
    auto& audio = static_cast<kl::RecordingAudio&>(*Ctx().audio());
    const auto sounds = [&] {
        std::vector<std::string> played;
        for (const auto& shot : audio.shots)
            played.push_back(shot.clip);
        // Reading also empties the list, so each call returns just what was played since the call
        // before. Calls whose result is dropped serve to clear earlier sounds.
        audio.shots.clear();
        return played;
    };
    EXPECT_EQ(Ringed(), "") << "no key used yet";
    Tap(SDLK_RETURN);
    EXPECT_EQ(Ringed(), "BtnFriendlyMatch");
    EXPECT_TRUE(Screens().m_MainMenuUI->ActiveInHierarchy()) << "the first key only shows";
    sounds();
    Tap(SDLK_RETURN);
    EXPECT_TRUE(Screens().m_FriendlyTeamMenuUI->ActiveInHierarchy());
    EXPECT_EQ(Ringed(), "BtnNext") << "the next screen shows its focus at once";
    const auto byKey = sounds();

    // Goes back to the main menu so the same button can be clicked; the sound of Back is thrown
    // away before the click that is compared.
    Click(Screens().m_FriendlyTeamMenuUI, "BtnBack");
    sounds();
    Click(Screens().m_MainMenuUI, "BtnFriendlyMatch");
    EXPECT_FALSE(byKey.empty());
    EXPECT_EQ(byKey, sounds()) << "the same handler, the same sound";
}

// Both key events arrive before the frame handles input, so the key is already up when the menus
// look. The press must be noticed from the event itself and not from the key being held.
TEST_F(MenuFocus, AKeyPressedAndReleasedWithinOneFrameStillPresses) {
    Tap(SDLK_DOWN);  // shows the focus
    game->Engine().SetEventPump([](kl::Input& in) {
        in.SetKey(SDLK_RETURN, true);
        in.SetKey(SDLK_RETURN, false);
    });
    Frames(1);
    // Without this the pump would press Enter again on every later frame.
    game->Engine().SetEventPump({});
    EXPECT_TRUE(Screens().m_FriendlyTeamMenuUI->ActiveInHierarchy());
}

// One continuous walk, where each step starts from the control the last one reached; a changed
// step therefore shifts the checks after it.
TEST_F(MenuFocus, ArrowsTheDpadAndTheStickMoveAcrossTheScreen) {
    Tap(SDLK_DOWN);  // shows the focus
    Tap(SDLK_RIGHT);
    EXPECT_EQ(Ringed(), "BtnDailyMatch");
    PadTap(kl::PadButton::DpadRight);
    EXPECT_EQ(Ringed(), "BtnWorldCup2022");
    Tap(SDLK_DOWN);
    EXPECT_EQ(Ringed(), "BtnExit") << "of the two under the card, the one under its middle";
    // The stick stays at full left for three frames but may move the focus only once, from BtnExit
    // to its neighbour BtnFreeCoin. Setting it back to zero afterwards ends the hold.
    game->Engine().SetEventPump([](kl::Input& in) { in.SetPadStickX(0, -1.0f); });
    Frames(3);  // held over: one move
    game->Engine().SetEventPump([](kl::Input& in) { in.SetPadStickX(0, 0.0f); });
    Frames(1);
    EXPECT_EQ(Ringed(), "BtnFreeCoin");
    // The first tap returns to BtnExit and the second finds nothing to its right.
    Taps(SDLK_RIGHT, 2);
    EXPECT_EQ(Ringed(), "BtnExit") << "nothing further right: it stays";
    Taps(SDLK_UP, 3);
    EXPECT_EQ(Ringed(), "BtnAddCoin") << "the card, the button over it, the top bar";
    Tap(SDLK_LEFT);
    EXPECT_EQ(Ringed(), "BtnSettings") << "along the top bar";
    Tap(SDLK_DOWN);
    EXPECT_EQ(Ringed(), "BtnFriendlyMatch");
    // BtnFriendlyMatch is first in the reading order, so going back from it wraps to the last
    // control, BtnLeagues.
    TapWithShift(SDLK_TAB);
    EXPECT_EQ(Ringed(), "BtnLeagues") << "Shift+Tab walks the reading order back";
}

// A pair of arrows is a single stop for the focus: left and right change its value, while up and
// down move on to another control.
TEST_F(MenuFocus, LeftAndRightStepAnArrowPairUpAndDownLeaveIt) {
    UIControl::Hide(Screens().m_MainMenuUI);
    ShowFriendly();
    const auto& picker = *Friendly().m_TeamPanels[0];
    Taps(SDLK_TAB, 3);  // shows it on Next, then past the coins to the first picker
    ASSERT_EQ(Ringed(), "Team1Panel");
    Tap(SDLK_RIGHT);
    EXPECT_EQ(picker.TeamNum, 1);
    // Two steps left from team 1 go to 0 and then wrap to the last team, kTeams - 1; the Enter
    // that follows steps right and wraps to 0 again.
    PadTap(kl::PadButton::DpadLeft);
    PadTap(kl::PadButton::DpadLeft);
    EXPECT_EQ(picker.TeamNum, Brivo::Kickline::UI::TeamSelectPanel::kTeams - 1) << "it wraps";
    Tap(SDLK_RETURN);
    EXPECT_EQ(picker.TeamNum, 0) << "Enter on a pair is its right arrow";
    EXPECT_EQ(Ringed(), "Team1Panel");
    Tap(SDLK_DOWN);
    EXPECT_EQ(Ringed(), "BtnBack");
    EXPECT_EQ(Friendly().m_TeamPanels[1]->TeamNum, 1) << "the other picker untouched";
}

// Differs from the team picker, where Enter acts as the right arrow: here the control between the
// arrows takes it. Only a change of kit is checked, so the test does not depend on which kit comes
// first.
TEST_F(MenuFocus, EnterOnAPairWithAControlBetweenItsArrowsPressesThatControl) {
    UIControl::Hide(Screens().m_MainMenuUI);
    ShowSetup();
    Taps(SDLK_TAB, 3);  // Next, the coins, then the first kit
    ASSERT_EQ(Ringed(), "Kit1");
    const int kit = Profile().Team1Kit;
    Tap(SDLK_RETURN);
    EXPECT_NE(Profile().Team1Kit, kit) << "the shirt between the arrows toggles the kit";
}

TEST_F(MenuFocus, HiddenAndDisabledControlsAreSkipped) {
    kl::Object* menu = Screens().m_MainMenuUI;
    // Two different reasons to be skipped: the first control is not shown at all, the second stays
    // on the screen but cannot be pressed.
    Part(menu, "BottomBar/BtnRate")->SetActive(false);
    Part(menu, "BottomBar/BtnTutorial")->GetComponent<kl::Button>()->interactable = false;
    // The full menu has 14 stops and two are now out, so 14 names cover the whole round of 12 and
    // the start of the next. Indexes 0 to 2 are the cards, which puts BtnCareer at 3.
    const auto round = TabRound(14);
    for (const std::string& name : round) {
        EXPECT_NE(name, "BtnRate");
        EXPECT_NE(name, "BtnTutorial");
    }
    EXPECT_EQ(round[3], "BtnCareer") << "after the cards, past the disabled one";
    EXPECT_EQ(round[4], "BtnProducts") << "past the hidden one";

    // The focused control goes away: the focus goes back to where it starts.
    Tap(SDLK_TAB);
    // If the focus were already on its starting control, the final check would prove nothing.
    ASSERT_NE(Ringed(), "BtnFriendlyMatch");
    // Asks the ring which object it surrounds, so the test need not know where the tabbing ended.
    kl::Object* focused = Screens().m_FocusRing.Get(*game->Engine().ActiveScene())->Around();
    focused->SetActive(false);
    Frames(1);
    EXPECT_EQ(Ringed(), "BtnFriendlyMatch");
}

// The first of the two taps shows the ring on BtnFriendlyMatch and the second moves it. Hiding the
// ring keeps the focused control, and the key that shows it again is used up by that.
TEST_F(MenuFocus, AClickHidesTheRingAndTheNextKeyShowsItWhereItWas) {
    Taps(SDLK_RIGHT, 2);
    ASSERT_EQ(Ringed(), "BtnDailyMatch");
    ClickNowhere();
    EXPECT_EQ(Ringed(), "");
    Tap(SDLK_RIGHT);
    EXPECT_EQ(Ringed(), "BtnDailyMatch") << "shown again, not moved";
    Tap(SDLK_RIGHT);
    EXPECT_EQ(Ringed(), "BtnWorldCup2022");
}

TEST_F(MenuFocus, AnOverlayTakesTheKeysMeantForTheScreenBeneath) {
    Taps(SDLK_RIGHT, 2);
    ASSERT_EQ(Ringed(), "BtnDailyMatch");
    Click(Screens().m_MainMenuUI, "CoinPanel/BtnAddCoin");
    ASSERT_TRUE(Screens().m_CoinMenuUI->ActiveInHierarchy());
    EXPECT_NE(Ringed(), "BtnDailyMatch") << "the ring is on the coin menu";
    // Had these arrows reached the main menu, its focus would have left BtnDailyMatch, which is
    // checked once the overlay has closed.
    Taps(SDLK_LEFT, 3);
    Taps(SDLK_DOWN, 3);

    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(Screens().m_CoinMenuUI->ActiveInHierarchy()) << "Escape left the coin menu";
    EXPECT_FALSE(Screens().m_RateQuestionMenuUI->ActiveInHierarchy())
        << "and did not also open the main menu's leave prompt";
    EXPECT_EQ(Ringed(), "BtnDailyMatch") << "the main menu's focus never moved";

    // An Escape the overlay cannot use goes no further either: its veil keeps it.
    Click(Screens().m_MainMenuUI, "CoinPanel/BtnAddCoin");
    // With its Back disabled the coin menu has no use for Escape, yet the key must not fall
    // through to the main menu and open the leave prompt.
    Part(Screens().m_CoinMenuUI, "Panel/BtnBack")->GetComponent<kl::Button>()->interactable = false;
    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(Screens().m_CoinMenuUI->ActiveInHierarchy());
    EXPECT_FALSE(Screens().m_RateQuestionMenuUI->ActiveInHierarchy());
    // Closed directly, since its Back is still disabled; the next Escape then belongs to the main
    // menu.
    UIControl::Hide(Screens().m_CoinMenuUI);

    Tap(SDLK_ESCAPE);
    EXPECT_TRUE(Screens().m_RateQuestionMenuUI->ActiveInHierarchy()) << "the main menu's Back";
}

TEST_F(MenuFocus, ACommandAScreenTakesGoesNoFurtherDown) {
    // Team selection shown over the main menu, neither with a veil: its Back takes the Escape,
    // and the main menu's Back (the leave prompt) does not get it too.
    ShowFriendly();
    // Both screens must be up, or the Escape would have only one possible taker.
    ASSERT_TRUE(Screens().m_MainMenuUI->ActiveInHierarchy());
    Tap(SDLK_ESCAPE);
    EXPECT_FALSE(Screens().m_FriendlyTeamMenuUI->ActiveInHierarchy());
    EXPECT_FALSE(Screens().m_RateQuestionMenuUI->ActiveInHierarchy());
}

// While a key is being asked for, input goes to the settings screen and not to the focus.
// Waiting() gives the index of the key button being set, or -1 when none is.
TEST_F(MenuFocus, EnterOnAKeyOfTheSettingsWaitsForTheNextKey) {
    Click(Screens().m_MainMenuUI, "BtnSettings");
    auto& settings = ScreenOf<SettingsMenuUI>();
    Taps(SDLK_TAB, 2);  // shows it on the music, then to the first set's Left
    ASSERT_EQ(Ringed(), "BtnKey0");
    Tap(SDLK_RETURN);
    EXPECT_EQ(settings.Waiting(), 0) << "the Enter that asked is not the key";
    Tap(SDLK_DOWN);
    EXPECT_EQ(settings.Waiting(), -1);
    EXPECT_EQ(game->Settings().Key(GameSettings::Key1::Left), SDLK_DOWN);
    EXPECT_EQ(Ringed(), "BtnKey0") << "the key went to the wait, not to the focus";

    // Asks again for the same key, so B has a wait to end. The key stays Down from the first
    // round, and only a B pressed with no wait open leaves the screen.
    Tap(SDLK_RETURN);
    PadTap(kl::PadButton::B);
    EXPECT_EQ(settings.Waiting(), -1) << "a controller's B gives up";
    EXPECT_EQ(game->Settings().Key(GameSettings::Key1::Left), SDLK_DOWN);
    EXPECT_TRUE(Screens().Screen("m_SettingsMenuUI")->ActiveInHierarchy()) << "without leaving";
    PadTap(kl::PadButton::B);
    EXPECT_TRUE(Screens().m_MainMenuUI->ActiveInHierarchy()) << "the next B is Back";
}

TEST_F(MenuFocus, KeysTurnTheTutorialsPages) {
    Click(Screens().m_MainMenuUI, "BottomBar/BtnTutorial");
    auto& tutorial = ScreenOf<TutorialUI>();
    ASSERT_EQ(tutorial.m_TutorialNum, 0);
    // No tap is spent on showing a ring here, because the tutorial has nothing to focus: Enter
    // turns from page 0 to page 1 at once, and the controller's A on page 1 closes it.
    Tap(SDLK_RETURN);
    EXPECT_EQ(tutorial.m_TutorialNum, 1);
    EXPECT_EQ(Ringed(), "") << "nothing to focus: its Back is Escape's";
    PadTap(kl::PadButton::A);
    EXPECT_FALSE(Screens().m_TutorialUI->ActiveInHierarchy()) << "after the last page";
    EXPECT_TRUE(Screens().m_MainMenuUI->ActiveInHierarchy());
}

}  // namespace
