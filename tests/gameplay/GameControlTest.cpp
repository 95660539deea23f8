/*
 * Runs a real match scene frame by frame and checks the rules GameControl keeps: clock, score,
 * goal sequence, pause and time-up. Each test builds a fresh game with StartMatch, steps it with
 * Frames or Seconds or calls GameControl directly, then reads the state back from the live scene.
 * Nobody steers either side and goal replays are off, so the ball and the goal sequence run on
 * their own timing. A reference from Control() or BallOf() belongs to the current game and must be
 * fetched again after another StartMatch.
 */
#include <gtest/gtest.h>

#include "gameplay/MatchFixture.h"
#include "platform/device/TestDevice.h"
#include "platform/widgets/Text.h"
#include "profile/DataStorage.h"
#include "ui/PauseMenuUI.h"

namespace {

using Brivo::Kickline::Gameplay::Ball;
using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::UI::PauseMenuUI;

class GameControlTest : public MatchFixture {};

TEST_F(GameControlTest, StartsPlayingWithAFullClockAndTheChosenBallDroppingFromCentre) {
    StartMatch();
    auto& gc = Control();
    EXPECT_EQ(gc.m_GameState, GameControl::kStatePlaying);
    EXPECT_FLOAT_EQ(gc.MatchLimitTime, 40.0f);
    // StartMatch has already run one frame, so 1/60 s is gone and the clock reads about 39.983.
    EXPECT_NEAR(gc.MatchTime, 40.0f - kStep, 1e-4) << "the clock falls from the first frame";
    EXPECT_EQ(Ball::m_Main.Get(), &BallOf());
    EXPECT_EQ(BallOf().GetObject().Name(), "BallClassic");
    Frames(10);
    EXPECT_FLOAT_EQ(BallOf().GetObject().Position().x, 0.0f);
    EXPECT_LT(BallOf().GetObject().Position().y, 30.0f);
    EXPECT_FLOAT_EQ(BallBody().Velocity().x, 0.0f);
}

TEST_F(GameControlTest, TimeUpEndsTheMatchWhateverTheScore) {
    for (const auto& score : {std::array{2, 2}, std::array{2, 1}, std::array{0, 0}}) {
        StartMatch();
        Control().m_PlayersScore = score;
        // Half a second beyond the 40 s clock, so rounding in the frame steps cannot leave the
        // match still playing.
        Seconds(40.5);
        auto& gc = Control();
        EXPECT_EQ(gc.m_GameState, GameControl::kStateOver);
        EXPECT_FLOAT_EQ(gc.MatchTime, 0.0f);
        EXPECT_EQ(gc.m_PlayersScore, score);
        EXPECT_FALSE(gc.m_Players[0]->m_ControlEnabled);
        EXPECT_FALSE(gc.m_Players[1]->m_ControlEnabled);
        EXPECT_FALSE(Screens().m_MatchUI->ActiveSelf());
        EXPECT_TRUE(Screens().m_MatchEndMenuUI->ActiveSelf());
    }
}

// The length chosen in set-up sets the clock in proportion to the 40 seconds of 3 minutes; the
// pause screen's 90 minutes stretch over the whole of it.
TEST_F(GameControlTest, TheSetUpLengthSetsTheClock) {
    // Three minutes are 40 s, so 4 give 53.3, rounded to 53, and 5 give 66.7, rounded to 67. Nine
    // would give 120 but is held at the 80 s of 6 minutes, and 0 gets the clock of 3.
    const struct {
        std::int32_t minutes;
        float seconds;
    } cases[] = {{3, 40.0f}, {4, 53.0f}, {5, 67.0f}, {6, 80.0f}, {9, 80.0f}, {0, 40.0f}};
    for (const auto& c : cases) {
        StartMatch();
        game->Profile().MatchMaxTime = c.minutes;
        // The scene is started a second time because the first start set its clock before the new
        // length was in the profile.
        game->Start("Scene1");
        Frames(1);
        auto& gc = Control();
        EXPECT_FLOAT_EQ(gc.MatchLimitTime, c.seconds) << c.minutes << " minutes";
        Seconds(c.seconds / 2.0f);
        const auto& pause = *game->Engine().ActiveScene()->FindComponent<PauseMenuUI>(true);
        Control().PauseGame();
        Frames(1);
        ASSERT_NE(pause.MatchTime, nullptr);
        // With the one frame run at the start, the clock is just past half: 20.017 of 40 s is
        // 45.04 of 90 minutes. Only the minutes are compared.
        EXPECT_EQ(pause.MatchTime->text.substr(0, 2), "45") << c.minutes << " minutes, half way";
        Control().ResumeGame();
        Seconds(c.seconds / 2.0f - 0.5f);
        EXPECT_EQ(Control().m_GameState, GameControl::kStatePlaying) << c.minutes << " minutes";
        Seconds(1.0);
        EXPECT_EQ(Control().m_GameState, GameControl::kStateOver) << c.minutes << " minutes";
    }
}

TEST_F(GameControlTest, ScreenIsKeptOnWhileTheMatchIsPlayed) {
    const auto device = [this] {
        // Looked up on each call, since the second StartMatch replaces the game and its device
        // with it.
        return static_cast<kl::TestDevice&>(game->Engine().Ctx().device()).screenKeptOn;
    };
    StartMatch();
    EXPECT_TRUE(device());
    Seconds(40.5);
    EXPECT_FALSE(device()) << "time up";
    StartMatch();
    Control().GetObject().SetActive(false);
    EXPECT_FALSE(device()) << "the match left before time";
}

TEST_F(GameControlTest, GoalSequenceScoresResetsAndKicksOff) {
    StartMatch();
    auto& gc = Control();
    Seconds(2.0);
    gc.HandleGoalTrigger(0);
    EXPECT_EQ(gc.m_GameState, GameControl::kStateGoal);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{0, 1})) << "goal 0 scores for side 2";
    EXPECT_FALSE(gc.m_Players[0]->m_ControlEnabled);
    // About 38 s by now, so a clock put back to full would fail the later checks just as one that
    // kept running would.
    const float frozen = gc.MatchTime;

    Seconds(0.7);  // past the first wait: everything frozen at its restart spot
    EXPECT_EQ(BallOf().GetObject().Position(), (kl::Vec3{0.0f, 30.0f, 0.0f}));
    EXPECT_FALSE(BallBody().Simulated());
    EXPECT_EQ(gc.m_Players[0]->GetObject().Position(), (kl::Vec3{-42.0f, 0.0f, 0.0f}));
    EXPECT_EQ(gc.m_Players[1]->GetObject().Position(), (kl::Vec3{42.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(gc.MatchTime, frozen) << "the clock stands while the goal is handled";

    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_TRUE(BallBody().Simulated());
    EXPECT_TRUE(gc.m_Players[0]->m_ControlEnabled);
    EXPECT_NEAR(std::fabs(BallBody().Velocity().x), 40.0f, 1.0f);
    EXPECT_FLOAT_EQ(gc.MatchTime, frozen);

    gc.HandleGoalTrigger(1);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 1})) << "goal 1 scores for side 1";
}

TEST_F(GameControlTest, GoalsOutsidePlayAreIgnored) {
    StartMatch();
    auto& gc = Control();
    gc.HandleGoalTrigger(1);
    Frames(5);
    gc.HandleGoalTrigger(1);  // during the sequence
    gc.HandleGoalTrigger(0);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 0}));
    ASSERT_TRUE(RunUntilPlaying());
    Seconds(40.0);
    ASSERT_EQ(gc.m_GameState, GameControl::kStateOver);
    gc.HandleGoalTrigger(0);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 0}));
    // No routine is left: the one goal sequence has finished, and the goal after time-up started
    // none.
    EXPECT_EQ(game->Engine().ActiveScene()->Routines().Count(), 0u);
}

TEST_F(GameControlTest, GoalNearTimeUpKeepsTheRemainingTime) {
    StartMatch();
    auto& gc = Control();
    gc.MatchTime = 0.05f;
    gc.HandleGoalTrigger(1);
    Seconds(1.0);
    EXPECT_EQ(gc.m_GameState, GameControl::kStateGoal);
    EXPECT_FLOAT_EQ(gc.MatchTime, 0.05f);
    ASSERT_TRUE(RunUntilPlaying());
    // 0.05 s lasts three frames of 1/60 s; the fourth covers float rounding.
    Frames(4);
    EXPECT_EQ(gc.m_GameState, GameControl::kStateOver);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 0}));
}

TEST_F(GameControlTest, PauseFreezesTheGoalSequenceAndResumeContinuesIt) {
    StartMatch();
    auto& gc = Control();
    gc.HandleGoalTrigger(0);
    Seconds(0.3);
    gc.PauseGame();
    EXPECT_TRUE(gc.Pause);
    EXPECT_DOUBLE_EQ(Clock().timeScale, 0.0);
    EXPECT_FALSE(Screens().m_MatchUI->ActiveSelf());
    EXPECT_TRUE(Screens().m_PauseMenuUI->ActiveSelf());
    const kl::Vec3 ballAt = BallOf().GetObject().Position();
    // Longer than the whole goal sequence, so a wait counted in real time instead of game time
    // would show here.
    Seconds(5.0);
    EXPECT_EQ(gc.m_GameState, GameControl::kStateGoal);
    EXPECT_EQ(BallOf().GetObject().Position(), ballAt) << "no physics while paused";
    EXPECT_TRUE(BallBody().Simulated()) << "the 0.6 s wait has not run out";

    gc.ResumeGame();
    EXPECT_TRUE(Screens().m_MatchUI->ActiveSelf());
    EXPECT_DOUBLE_EQ(Clock().timeScale, 1.0);
    // 0.3 s before the pause and 0.4 s after it make 0.7 s, past the 0.6 s wait. A wait begun
    // afresh on resuming would still be running.
    Seconds(0.4);
    EXPECT_FALSE(BallBody().Simulated()) << "the sequence went on from where it stood";
    EXPECT_TRUE(RunUntilPlaying());
}

TEST_F(GameControlTest, BallInAGoalAreaScoresThroughTheTrigger) {
    StartMatch();
    auto& gc = Control();
    BallOf().GetObject().SetPosition({61.0f, 8.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 0}));
    EXPECT_TRUE(game->Engine().Ctx().log().Contains("Goal"));
    // The second goal needs play to be on again, because one that falls during the sequence is
    // ignored.
    ASSERT_TRUE(RunUntilPlaying());
    BallOf().GetObject().SetPosition({-61.0f, 8.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 1}));
}

TEST_F(GameControlTest, KickOffGoesBothWaysAboutEquallyOverManyRestarts) {
    StartMatch(2024);
    auto& gc = Control();
    int right = 0;
    const int restarts = 200;
    for (int i = 0; i < restarts; ++i) {
        gc.HandleGoalTrigger(i % 2);
        ASSERT_TRUE(RunUntilPlaying());
        right += BallBody().Velocity().x > 0.0f ? 1 : 0;
        gc.MatchTime = 40.0f;  // keep the match going
    }
    // The bounds are 70 and 130 of 200. An even draw gives 100 with a spread of about 7, so only a
    // clear bias fails, and the fixed seed makes the result repeatable.
    EXPECT_GT(right, restarts * 35 / 100);
    EXPECT_LT(right, restarts * 65 / 100);
}

}  // namespace
