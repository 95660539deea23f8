/*
 * Checks what a running match does when the window loses focus, and when the motor pulses. Focus
 * loss is queued as an input event and takes effect in the next frame; a match in play then
 * pauses, shows the pause screen and saves, while a finished one is left alone. The vibration test
 * swaps in a recorder and reads back the pulses of one shot and one goal.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/GameControl.h"
#include "gameplay/MatchVibration.h"
#include "gameplay/PlayFixture.h"
#include "platform/core/Context.h"
#include "platform/device/Haptics.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "profile/GameSettings.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;

class FocusLoss : public PlayFixture {
protected:
    void SetUp() override {
        StartPlay(7, 1, 0);
        Seconds(1.0);
    }
    void LoseFocus() {
        Queue([](kl::Input& in) { in.LoseFocus(); });
        Frames(1);
    }
    kl::SettingsStore& Store() { return game->Engine().Ctx().store(); }
    bool Shown(kl::Object* screen) { return screen && screen->ActiveInHierarchy(); }
};

TEST_F(FocusLoss, AMatchInPlayPausesWithThePauseScreenAndIsSaved) {
    const int saves = Store().SaveCount();
    // Set only in the profile, so the store can hold 75 afterwards only if the pause wrote the
    // profile out.
    game->Profile().Coin = 75;
    LoseFocus();
    EXPECT_TRUE(Control().Pause);
    EXPECT_EQ(Clock().timeScale, 0.0);
    EXPECT_TRUE(Shown(Screens().m_PauseMenuUI));
    EXPECT_FALSE(Shown(Screens().m_MatchUI));
    EXPECT_GT(Store().SaveCount(), saves);
    EXPECT_EQ(Store().GetInt("Coin"), 75) << "the profile reached the store";

    // Coming back: the clock stands still until the player resumes.
    const float clock = Control().MatchTime;
    Seconds(2.0);
    EXPECT_EQ(Control().MatchTime, clock);
}

TEST_F(FocusLoss, KeysHeldWhenFocusWentAreLetGo) {
    // The key is down for a whole frame first; no key-up is ever sent, so only the focus loss can
    // release it.
    KeyDown(SDLK_RIGHT);
    Frames(1);
    LoseFocus();
    EXPECT_FALSE(game->Engine().Ctx().input().GetKey(SDLK_RIGHT));
}

TEST_F(FocusLoss, AFinishedMatchIsNotPaused) {
    // MatchTime counts down: 0.02 s left runs out well within the half second, and the assert
    // makes sure the match is over before focus goes.
    Control().MatchTime = 0.02f;
    Seconds(0.5);
    ASSERT_EQ(Control().m_GameState, GameControl::kStateOver);
    LoseFocus();
    EXPECT_FALSE(Control().Pause);
    EXPECT_FALSE(Shown(Screens().m_PauseMenuUI));
}

/// Goals and shots pulse the motor when vibration is on, and not when it is off.
class Vibration : public PlayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(Vibration, GoalsAndShotsPulseOnlyWhenAllowed) {
    StartPlay(7, 1, 0);
    auto haptics = std::make_unique<kl::RecordingHaptics>();
    // Taken before the move: the recorder then belongs to the services, and this reference stays
    // good only while they hold it.
    kl::RecordingHaptics& pulses = *haptics;
    game->Engine().Ctx().services().haptics = std::move(haptics);
    game->Settings().Vibration = GetParam();
    Seconds(0.5);
    // Drops whatever the first half second recorded, so the count of two below covers just the
    // shot and the goal.
    pulses.pulses.clear();

    Player& p = Side(0);
    const kl::Vec3 at = p.GetObject().Position();
    HoldBallAt({at.x + 4.0f, at.y + 4.0f, 0.0f});
    KeyDown(SDLK_m);
    Frames(1);
    // Proves that a shot really began; otherwise the empty list expected with vibration off would
    // prove nothing.
    ASSERT_TRUE(p.m_IsShooting);
    Control().HandleGoalTrigger(1);
    Frames(1);
    if (!GetParam()) {
        EXPECT_TRUE(pulses.pulses.empty());
        return;
    }
    ASSERT_EQ(pulses.pulses.size(), 2u);
    EXPECT_EQ(pulses.pulses[0].milliseconds,
              Brivo::Kickline::Gameplay::MatchVibration::kShotMilliseconds);
    EXPECT_EQ(pulses.pulses[1].milliseconds,
              Brivo::Kickline::Gameplay::MatchVibration::kGoalMilliseconds);
}

INSTANTIATE_TEST_SUITE_P(OnOff, Vibration, ::testing::Bool());

}  // namespace
