/*
 * Checks the replay shown after a goal, from the ring of recorded poses up to its place inside the
 * goal sequence. The PoseRing tests push snapshots by hand and read them back by time. The
 * GoalReplayTest cases play a real match, score through HandleGoalTrigger and step frames until
 * the replay shows, then let it run out, skip it or pause it. What they guard throughout is that
 * game time stands still during the replay and that the placing and the kick-off a second later
 * follow as they would without one.
 */
#include "gameplay/GoalReplay.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/CameraControl.h"
#include "gameplay/MatchFixture.h"
#include "gameplay/PoseRing.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "ui/PauseMenuUI.h"

namespace {

using Brivo::Kickline::Gameplay::CameraControl;
using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::Gameplay::GoalReplay;
using Brivo::Kickline::Gameplay::PoseRing;

// One height feeds several fields, the rotation at twice its value, so a field that the ring
// forgets to ease shows up. Facing is passed separately because it flips instead of easing.
PoseRing::Snapshot At(double time, float ballY, float facing = 1.0f) {
    PoseRing::Snapshot s;
    s.time = time;
    s.ball.position = {0.0f, ballY, 0.0f};
    s.ball.rotation = ballY * 2.0f;
    s.players[0].facing = facing;
    s.players[1].pose.lean = ballY;
    return s;
}

TEST(PoseRing, KeepsItsSecondsAndEasesBetweenFrames) {
    PoseRing ring(1.0);
    EXPECT_EQ(ring.At(5.0).ball.position.y, 0.0f) << "an empty ring gives a still pitch";
    // Thirty-one frames 0.1 s apart, with the ball's height ten times the time and the turn at
    // frame 25, time 2.5.
    for (int i = 0; i <= 30; ++i)
        ring.Push(At(i * 0.1, static_cast<float>(i), i < 25 ? 1.0f : -1.0f));
    EXPECT_NEAR(ring.Oldest(), 2.0, 1e-9) << "a second behind the newest, and not less";
    EXPECT_NEAR(ring.Newest(), 3.0, 1e-9);

    // At 2.52 the ring is a fifth of the way from frame 25 to 26, which gives 25.2. At 2.44 the
    // height eases to 24.4, but the facing is that of frame 24, the nearer one; at 2.46 it is
    // already that of frame 25.
    const struct {
        double time;
        float ballY;
        float facing;
    } cases[] = {
        {2.5, 25.0f, -1.0f},                       // on a frame
        {2.52, 25.2f, -1.0f},                      // between two frames, eased
        {2.44, 24.4f, 1.0f},                       // a turn flips at the nearer frame
        {2.46, 24.6f, -1.0f}, {0.5, 20.0f, 1.0f},  // before the oldest: the oldest
        {9.0, 30.0f, -1.0f},                       // after the newest: the newest
    };
    for (const auto& c : cases) {
        const PoseRing::Snapshot s = ring.At(c.time);
        EXPECT_NEAR(s.ball.position.y, c.ballY, 1e-3) << c.time;
        EXPECT_NEAR(s.ball.rotation, 2.0f * c.ballY, 1e-3) << c.time;
        EXPECT_NEAR(s.players[1].pose.lean, c.ballY, 1e-3) << c.time;
        EXPECT_EQ(s.players[0].facing, c.facing) << c.time;
    }
}

TEST(PoseRing, AFrameWithTheClockStoppedReplacesTheLastOne) {
    PoseRing ring(3.0);
    ring.Push(At(1.0, 1.0f));
    ring.Push(At(2.0, 2.0f));
    ring.Push(At(2.0, 7.0f));
    EXPECT_NEAR(ring.At(2.0).ball.position.y, 7.0f, 1e-6);
    // Half way from 1 at time 1 to 7 at time 2 is 4. Had the replaced height of 2 still been used,
    // this would read 1.5.
    EXPECT_NEAR(ring.At(1.5).ball.position.y, 4.0f, 1e-6) << "no zero-length step to divide by";
}

/// A real match with goal replays on (the setting's default), steered by nobody.
class GoalReplayTest : public MatchFixture {
protected:
    // Set in the constructor because StartMatch copies the flag into the game's settings.
    GoalReplayTest() { goalReplays = true; }

    GoalReplay& Replay() { return *GoalReplay::m_Main.Get(); }
    kl::Camera& Camera() { return *CameraControl::m_Main.Get()->MyCamera; }
    /// Plays 4 seconds (the ball falls from the kick-off point and bounces), then side 2 scores.
    void ScoreAfterPlay() {
        StartMatch();
        Seconds(4.0);
        // Taken just before the goal, since the tests measure both the start of the replay and the
        // play it shows from this moment.
        scoredAt = Clock().time;
        Control().HandleGoalTrigger(0);
    }
    /// Runs frames until the replay shows (at most a second).
    bool RunUntilShown() {
        // Showing is asked before each frame, so this stops at the very frame the replay appears
        // and leaves the rest of it to the caller.
        for (int i = 0; i < 60 && !Replay().Showing(); ++i)
            Frames(1);
        return Replay().Showing();
    }
    /// `press` runs in the event pump of the next frame only.
    void PressNextFrame(std::function<void(kl::Input&)> press) {
        // The pump stays installed after the press but does nothing more. It never releases the
        // key or button, so what was pressed stays down, even when a later call puts another pump
        // in its place.
        game->Engine().SetEventPump(
            [press = std::move(press), done = false](kl::Input& in) mutable {
                if (!done) press(in);
                done = true;
            });
    }

    double scoredAt = 0.0;
};

TEST_F(GoalReplayTest, TheMatchStandsStillWhileItShowsThenTheGoalSequenceGoesOn) {
    ScoreAfterPlay();
    auto& gc = Control();
    const float clock = gc.MatchTime;
    ASSERT_TRUE(RunUntilShown());
    EXPECT_NEAR(Clock().time, scoredAt + 0.6, 0.02) << "after the cheer, before the placing";
    EXPECT_TRUE(game->Engine().Ctx().log().Contains("goal replay: shown"));

    // Time, random draws and physics steps are noted here because a replay that moved any of them
    // would change how the match goes on.
    const double time = Clock().time;
    const auto draws = game->Engine().Ctx().random().Where().draws;
    const int steps = game->Engine().ActiveScene()->Physics().StepCount();
    int shown = 0;
    // The cap of ten seconds turns a replay that never ends into a failed check instead of a hang.
    while (Replay().Showing() && shown < 60 * 10) {
        Frames(1);
        ++shown;
        EXPECT_EQ(Clock().time, time);
        EXPECT_EQ(gc.MatchTime, clock);
        EXPECT_EQ(gc.m_PlayersScore, (std::array{0, 1}));
    }
    // Three seconds of play at half speed, in real time.
    EXPECT_NEAR(shown, 6 * 60, 3);
    EXPECT_EQ(game->Engine().ActiveScene()->Physics().StepCount(), steps) << "no physics step";
    EXPECT_EQ(game->Engine().Ctx().random().Where().draws, draws) << "no number drawn";

    // The pitch is the match's again, placed for the kick-off, which comes the second after.
    EXPECT_EQ(BallOf().GetObject().Position(), (kl::Vec3{0.0f, 30.0f, 0.0f}));
    EXPECT_EQ(gc.m_Players[0]->GetObject().Position(), (kl::Vec3{-42.0f, 0.0f, 0.0f}));
    EXPECT_EQ(gc.m_Players[1]->GetObject().Position(), (kl::Vec3{42.0f, 0.0f, 0.0f}));
    EXPECT_EQ(gc.m_GameState, GameControl::kStateGoal);
    // Just short of the one-second wait; the 0.2 s allowed next takes it past.
    Seconds(0.95);
    EXPECT_EQ(gc.m_GameState, GameControl::kStateGoal);
    ASSERT_TRUE(RunUntilPlaying(0.2));
    EXPECT_NEAR(std::fabs(BallBody().Velocity().x), 40.0f, 1.0f);
    EXPECT_FLOAT_EQ(gc.MatchTime, clock);
}

TEST_F(GoalReplayTest, ItShowsTheSecondsBeforeTheGoalAtHalfSpeedCloseOnTheBall) {
    StartMatch();
    // Where the falling ball was, frame by frame, before the goal.
    std::vector<std::pair<double, float>> path;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        path.emplace_back(Clock().time, BallOf().GetObject().Position().y);
    }
    // Gives the height at the first recorded frame at or after t, or the last one when t lies
    // beyond the path. It does not ease between frames, which the tolerance of 1.0 below allows
    // for.
    const auto heightAt = [&path](double t) {
        for (std::size_t i = 1; i < path.size(); ++i)
            if (path[i].first >= t) return path[i].second;
        return path.back().second;
    };
    scoredAt = Clock().time;
    Control().HandleGoalTrigger(0);
    ASSERT_TRUE(RunUntilShown());
    const float liveSize = Camera().orthographicSize;  // the zoom pulse of the goal, running
    Frames(1);                                         // the first frame drawn from the ring
    EXPECT_NEAR(BallOf().GetObject().Position().y, heightAt(scoredAt - 3.0), 1.0)
        << "three seconds before the goal";
    EXPECT_EQ(Camera().orthographicSize, GoalReplay::kCloseSize);
    const kl::Vec3 view = CameraControl::m_Main.Get()->GetObject().Position();
    const kl::Vec3 ball = BallOf().GetObject().Position();
    EXPECT_EQ(view.x, ball.x);
    // The view follows the ball's height only between the two limits, while sideways it follows
    // without any.
    EXPECT_EQ(view.y, std::clamp(ball.y, GoalReplay::kCloseLow, GoalReplay::kCloseHigh));
    Frames(120);  // two seconds of real time: one of play
    // The 120 frames cover one second of play, from 3 s before the goal to 2 s before it. The
    // single frame drawn earlier adds half of 1/60 s, hence the 1/120.
    EXPECT_NEAR(BallOf().GetObject().Position().y, heightAt(scoredAt - 2.0 + 1.0 / 120.0), 1.0);
    while (Replay().Showing())
        Frames(1);
    // The size comes back as it was when the replay began, in the middle of the goal's zoom pulse,
    // and not as some resting value.
    EXPECT_EQ(Camera().orthographicSize, liveSize);
}

TEST_F(GoalReplayTest, OnePressSkipsItAndDoesNothingElse) {
    const struct {
        const char* name;
        std::function<void(kl::Input&)> press;
    } cases[] = {
        {"Escape", [](kl::Input& in) { in.SetKey(SDLK_ESCAPE, true); }},
        {"Pause key", [](kl::Input& in) { in.SetKey(SDLK_PAUSE, true); }},
        {"click", [](kl::Input& in) { in.SetMouseButton(true); }},
        {"tap",
         [](kl::Input& in) {
             in.TouchDown(1, {1200.0f, 700.0f});
         }},
        {"controller Start",
         [](kl::Input& in) {
             in.SetPadConnected(0, true);
             in.SetPadButton(0, kl::PadButton::Start, true);
         }},
    };
    for (const auto& c : cases) {
        ScoreAfterPlay();
        ASSERT_TRUE(RunUntilShown()) << c.name;
        Frames(30);
        const double time = Clock().time;
        PressNextFrame(c.press);
        Frames(1);
        EXPECT_FALSE(Replay().Showing()) << c.name;
        EXPECT_EQ(Clock().time, time) << c.name << ": the frame it ended in stood still";
        EXPECT_TRUE(game->Engine().Ctx().log().Contains("goal replay: skipped")) << c.name;
        // A few more frames, so that a pause opened late by the same press would be caught too.
        Frames(5);
        EXPECT_FALSE(Control().Pause) << c.name << ": the press only skipped";
        EXPECT_EQ(BallOf().GetObject().Position(), (kl::Vec3{0.0f, 30.0f, 0.0f})) << c.name;
        EXPECT_TRUE(RunUntilPlaying(1.1)) << c.name << ": the kick-off a second after";
    }
}

TEST_F(GoalReplayTest, AKeyHeldThroughItStillSteersAfterASkip) {
    StartMatch(7, 1);
    Seconds(4.0);
    Control().HandleGoalTrigger(0);
    ASSERT_TRUE(RunUntilShown());
    PressNextFrame([](kl::Input& in) { in.SetKey(SDLK_RIGHT, true); });
    Frames(30);
    // Right is still down from the earlier press. If the skip cleared the held keys along with its
    // own press, the character would stand still after the kick-off.
    PressNextFrame([](kl::Input& in) { in.SetKey(SDLK_SPACE, true); });
    Frames(1);
    ASSERT_FALSE(Replay().Showing());
    ASSERT_TRUE(RunUntilPlaying(1.1));
    Seconds(0.3);
    EXPECT_GT(Control().m_Players[0]->GetObject().Position().x, -40.0f)
        << "side 1 runs right from its kick-off spot (-42) on the key held all along";
}

TEST_F(GoalReplayTest, APauseDuringItEndsItAndKeepsTheClockStopped) {
    ScoreAfterPlay();
    ASSERT_TRUE(RunUntilShown());
    Frames(30);
    PressNextFrame([](kl::Input& in) { in.LoseFocus(); });
    Frames(2);
    EXPECT_FALSE(Replay().Showing());
    EXPECT_TRUE(Control().Pause);
    // The replay's end must not start the clock again under the pause; two seconds of frames would
    // show it.
    const double time = Clock().time;
    Frames(120);
    EXPECT_EQ(Clock().time, time);
    EXPECT_EQ(BallOf().GetObject().Position(), (kl::Vec3{0.0f, 30.0f, 0.0f}));
    game->Engine().ActiveScene()->FindComponent<Brivo::Kickline::UI::PauseMenuUI>()->BtnResume();
    EXPECT_TRUE(RunUntilPlaying(1.1));
}

TEST_F(GoalReplayTest, NoneWhereItIsOffOrNothingIsShown) {
    const struct {
        const char* name;
        bool setting;
        bool presenting;
    } cases[] = {{"setting off", false, true}, {"headless", true, false}};
    for (const auto& c : cases) {
        StartMatch();
        // Changed after StartMatch, which writes the fixture's own flag into this setting, and
        // before the goal that would start a replay.
        game->Settings().GoalReplays = c.setting;
        game->Engine().Ctx().SetPresenting(c.presenting);
        Seconds(2.0);
        Control().HandleGoalTrigger(0);
        // The goal sequence's own timing: placed after 0.6 s, kicked off a second later.
        Seconds(0.7);
        EXPECT_FALSE(Replay().Showing()) << c.name;
        EXPECT_EQ(BallOf().GetObject().Position(), (kl::Vec3{0.0f, 30.0f, 0.0f})) << c.name;
        EXPECT_TRUE(RunUntilPlaying(1.0)) << c.name;
    }
}

}  // namespace
