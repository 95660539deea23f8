#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gameplay/PlayFixture.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/PauseMenuUI.h"
#include "ui/UIControl.h"
#include "ui/kit/FocusRing.h"

namespace {

using Brivo::Kickline::Gameplay::PlayerPhysics;
using Brivo::Kickline::UI::PauseMenuUI;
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

// A laptop's or a remote desktop's Escape arrives down and up in one frame; the pause screen
// that frame shows is the picture a paused match keeps, so it is filled in that frame.
TEST_F(MatchKeys, AnEscapeWithinOneFrameShowsThePauseScreenFilledInInThatFrame) {
    Control().m_PlayersScore = {2, 1};
    Seconds(2.0);
    Queue([](kl::Input& in) {
        in.SetKey(SDLK_ESCAPE, true);
        in.SetKey(SDLK_ESCAPE, false);
    });
    Frames(1);
    ASSERT_TRUE(Control().Pause);
    auto* pause = Screens().m_PauseMenuUI->GetComponent<PauseMenuUI>();
    ASSERT_NE(pause, nullptr);
    // The screen fills itself as it is shown; the clock stops at the end of that frame (so a
    // recording replays it), and the next frame shows the stopped clock.
    EXPECT_NE(pause->MatchTime->text, "00 : 00");
    EXPECT_FALSE(pause->MatchTime->text.empty());
    EXPECT_EQ(pause->TeamScores[0]->text, "2");
    EXPECT_EQ(pause->TeamScores[1]->text, "1");
    EXPECT_FALSE(pause->TeamLogo1->sprite.empty()) << "team 1's flag, not a blank picture";
    EXPECT_FALSE(pause->TeamLogo2->sprite.empty());
    EXPECT_NE(pause->TeamLogo1->sprite, pause->TeamLogo2->sprite);
    Frames(1);
    EXPECT_EQ(pause->MatchTime->text,
              PauseMenuUI::ClockText(Control().MatchTime, Control().MatchLimitTime));
    Frames(2);
    EXPECT_TRUE(Control().Pause) << "the tap paused once";
}

// A key tapped within one frame still does what it does: a move runs for that frame, a jump
// and a shot happen once.
TEST_F(MatchKeys, KeysTappedWithinOneFrameMoveJumpAndShoot) {
    Player& p = Side(0);
    ASSERT_TRUE(RunUntilPlaying());
    const struct {
        const char* name;
        int key;
        std::function<bool()> happened;
    } cases[] = {
        {"Right runs", SDLK_RIGHT,
         [&] { return BodyOf(p).Velocity().x >= PlayerPhysics::kAcceleration / 2.0f; }},
        {"B jumps", SDLK_b,
         [&] { return BodyOf(p).Velocity().y >= PlayerPhysics::kJumpSpeed / 2.0f; }},
        {"M shoots low", SDLK_m, [&] { return p.m_IsShooting && p.m_ShotType == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Seconds(1.0);  // back on the ground, the last shot over
        PlaceStill(p, {-20.0f, p.GetObject().Position().y, 0.0f});
        HoldBallAt({-15.0f, 3.0f, 0.0f});
        Frames(1);
        ASSERT_FALSE(c.happened());
        Queue([key = c.key](kl::Input& in) {
            in.SetKey(key, true);
            in.SetKey(key, false);
        });
        Frames(2);  // read in the tap's frame, acted on in the next physics step
        EXPECT_TRUE(c.happened());
    }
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
