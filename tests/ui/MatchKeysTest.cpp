#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>

#include "gameplay/PlayFixture.h"
#include "platform/input/Input.h"
#include "ui/UIControl.h"
#include "ui/kit/FocusRing.h"

namespace {

using Brivo::Kickline::UI::UIControl;

/// A match with a person on side 1, driven by keys and a controller as they arrive: down for
/// one frame, up in the next.
class MatchKeys : public PlayFixture {
protected:
    void SetUp() override {
        StartPlay(7, 1, 0);
        Queue([](kl::Input& in) { in.SetPadConnected(0, true); });
        Seconds(0.5);
    }
    void Tap(int key) {
        KeyDown(key);
        Frames(1);
        KeyUp(key);
        Frames(1);
    }
    void PadTap(kl::PadButton button) {
        Queue([button](kl::Input& in) { in.SetPadButton(0, button, true); });
        Frames(1);
        Queue([button](kl::Input& in) { in.SetPadButton(0, button, false); });
        Frames(1);
    }
    bool Shown(kl::Object* screen) { return screen && screen->ActiveInHierarchy(); }
    std::string Ringed() {
        auto* ring = Screens().m_FocusRing.Get(*game->Engine().ActiveScene());
        kl::Object* around = ring ? ring->Around() : nullptr;
        return around ? around->Name() : std::string();
    }
};

TEST_F(MatchKeys, OneEscapePausesAndTheNextResumesEachOnlyOnce) {
    KeyDown(SDLK_ESCAPE);
    Frames(1);
    EXPECT_TRUE(Control().Pause);
    EXPECT_TRUE(Shown(Screens().m_PauseMenuUI));
    KeyUp(SDLK_ESCAPE);
    Frames(3);
    EXPECT_TRUE(Control().Pause) << "the Escape that paused did not reach the pause screen too";

    KeyDown(SDLK_ESCAPE);
    Frames(1);
    EXPECT_FALSE(Control().Pause);
    EXPECT_TRUE(Shown(Screens().m_MatchUI));
    KeyUp(SDLK_ESCAPE);
    Frames(3);
    EXPECT_FALSE(Control().Pause) << "the Escape that resumed did not pause again";
}

TEST_F(MatchKeys, TwoCommandsInOneFrameEachGoToTheScreenOnTopWhenItArrives) {
    Queue([](kl::Input& in) {
        in.SetKey(SDLK_ESCAPE, true);                    // pauses
        in.SetPadButton(0, kl::PadButton::Start, true);  // then, on the pause screen, resumes
    });
    Frames(1);
    EXPECT_FALSE(Control().Pause);
    EXPECT_TRUE(Shown(Screens().m_MatchUI));
}

TEST_F(MatchKeys, AControllersBShootsInPlayAndIsBackOnThePauseScreen) {
    PadTap(kl::PadButton::B);
    EXPECT_FALSE(Control().Pause) << "B is the low shot";
    PadTap(kl::PadButton::Start);
    EXPECT_TRUE(Control().Pause);
    PadTap(kl::PadButton::B);
    EXPECT_FALSE(Control().Pause) << "on the pause screen B resumes";
}

TEST_F(MatchKeys, TheRingKeepsOffThePitchAndShowsOnThePauseScreen) {
    Tap(SDLK_RIGHT);  // runs; a key is in use now
    Tap(SDLK_TAB);
    EXPECT_EQ(Ringed(), "") << "the match's display takes no focus";
    Tap(SDLK_ESCAPE);
    EXPECT_EQ(Ringed(), "BtnResume");
    Tap(SDLK_DOWN);
    Tap(SDLK_RIGHT);
    EXPECT_EQ(Ringed(), "BtnExit") << "the arrows move it on the pause screen";
    Tap(SDLK_UP);
    EXPECT_EQ(Ringed(), "BtnResume");
    Tap(SDLK_RETURN);
    EXPECT_FALSE(Control().Pause) << "Enter on Resume";
    EXPECT_EQ(Ringed(), "");
}

TEST_F(MatchKeys, TheMatchEndTakesNoPressInItsFirstMoments) {
    Control().MatchTime = 0.02f;
    Queue([](kl::Input& in) { in.SetPadButton(0, kl::PadButton::A, true); });  // a jump
    Seconds(0.3);
    ASSERT_TRUE(Shown(Screens().m_MatchEndMenuUI));
    PadTap(kl::PadButton::A);
    PadTap(kl::PadButton::A);
    Frames(2);
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "Scene1") << "the result stays up";
    EXPECT_EQ(Ringed(), "NextInRow") << "a friendly's Next, beside Play again";
    Seconds(0.5);
    PadTap(kl::PadButton::A);
    Frames(2);
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "MainMenu") << "then A presses Next";
}

}  // namespace
