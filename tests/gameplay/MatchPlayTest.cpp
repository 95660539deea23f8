/*
 * Plays stretches of a match with real physics and queued keys, and checks how the tuning plays
 * out: a ball pushed into the goal, a jump, long shots from both halves and a dropped ball. Bodies
 * are first placed at rest, then a key starts the action, and loops run frame by frame until the
 * result shows or a frame limit is reached. Limits count frames of 1/60 s, so 360 frames are six
 * seconds.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/CameraControl.h"
#include "gameplay/PlayFixture.h"
#include "platform/core/Object.h"
#include "platform/render/TrailRenderer.h"

namespace {

using Brivo::Kickline::Gameplay::CameraControl;

class MatchPlayTest : public PlayFixture {
protected:
    bool HasRoot(const std::string& name) {
        for (auto* o : game->Engine().ActiveScene()->Roots())
            if (o->Name() == name) return true;
        return false;
    }
};

TEST_F(MatchPlayTest, PushingTheBallIntoTheGoalRunsTheWholeGoalSequence) {
    StartPlay(11, 1, -1);
    Player& runner = Side(0);
    Player& other = Side(1);
    PlaceStill(other, {20.0f, 0.0f, 0.0f});
    // Turns side 2 the wrong way on purpose: the restart has to bring the scale back to -1, which
    // is checked below.
    other.m_PlayerAnimator->GetObject().SetLocalScale({1.0f, 1.0f, 1.0f});
    PlaceStill(runner, {40.0f, 0.0f, 0.0f});
    HoldBallAt({47.0f, 2.6f, 0.0f});
    // HoldBallAt() takes the ball out of the physics, and it can't be pushed until it is put back.
    BallBody().SetSimulated(true);
    KeyDown(SDLK_RIGHT);
    auto& gc = Control();
    for (int frame = 0; frame < 120 && gc.m_PlayersScore[0] == 0; ++frame)
        Frames(1);

    ASSERT_EQ(gc.m_PlayersScore, (std::array{1, 0})) << "pushed over the right goal line";
    EXPECT_EQ(gc.m_GameState, 2);
    EXPECT_TRUE(game->Engine().Ctx().log().Contains("Goal"));
    EXPECT_TRUE(HasRoot("GoalEffect"));
    EXPECT_GT(CameraControl::m_Main.Get()->ZoomShakeTimer, 0.9f);
    EXPECT_FALSE(runner.m_ControlEnabled);
    EXPECT_FALSE(other.m_ControlEnabled);
    const float clock = gc.MatchTime;
    // The right key is still down in this frame, so a zero input comes from the lost control and
    // not from a released key.
    Frames(1);
    EXPECT_EQ(runner.MyPlayerPhys->m_MovementInput.x, 0.0f) << "no steering during the goal";
    KeyUp(SDLK_RIGHT);

    Seconds(0.7);
    EXPECT_EQ(BallOf().GetObject().Position(), (kl::Vec3{0.0f, 30.0f, 0.0f}));
    EXPECT_EQ(runner.GetObject().Position(), (kl::Vec3{-42.0f, 0.0f, 0.0f}));
    EXPECT_EQ(other.GetObject().Position(), (kl::Vec3{42.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(BallBody().Simulated());
    EXPECT_FALSE(BodyOf(runner).Simulated());
    EXPECT_EQ(runner.m_PlayerAnimator->GetObject().LocalScale().x, 1.0f);
    EXPECT_EQ(other.m_PlayerAnimator->GetObject().LocalScale().x, -1.0f);
    for (const auto& point :
         BallOf().GetObject().GetComponentInChildren<kl::TrailRenderer>()->Points())
        EXPECT_EQ(point.position, (kl::Vec3{0.0f, 30.0f, 0.0f})) << "no streak from the goal";
    EXPECT_FLOAT_EQ(gc.MatchTime, clock);

    ASSERT_TRUE(RunUntilPlaying());
    EXPECT_TRUE(runner.m_ControlEnabled);
    EXPECT_TRUE(BallBody().Simulated());
    EXPECT_FLOAT_EQ(std::fabs(BallBody().Velocity().x), 40.0f);
    EXPECT_FLOAT_EQ(gc.MatchTime, clock);
    Seconds(0.5);
    EXPECT_LT(gc.MatchTime, clock) << "the clock runs again";
    EXPECT_EQ(gc.m_PlayersScore, (std::array{1, 0})) << "one goal";
}

TEST_F(MatchPlayTest, JumpClearsTheBallButTheFeetStayUnderTheCrossbar) {
    StartPlay(7, 1, -1);
    Seconds(0.5);
    Player& p = Side(0);
    const float ground = p.GetObject().Position().y;
    KeyDown(SDLK_b);
    float highest = ground;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        highest = std::max(highest, p.GetObject().Position().y);
    }
    EXPECT_GT(highest - ground, 5.0f) << "higher than the ball is wide";
    EXPECT_LT(highest, 22.0f) << "below the crossbar";
    // The key is held for the full second, so a second jump begun on landing could still be in the
    // air here and fail this check.
    EXPECT_LT(p.GetObject().Position().y - ground, 0.5f) << "back down within a second";
}

// One shot to try. A shotType of 0 is the low shot and 1 the high one.
struct LongShot {
    const char* name;
    int side;  // 0 or 1
    float x;   // where the shooter stands, in its own half
    int shotType;
};

class LongShots : public MatchPlayTest, public ::testing::WithParamInterface<LongShot> {};

TEST_P(LongShots, FromTheOwnHalfReachTheFarGoal) {
    const auto& c = GetParam();
    StartPlay(7, c.side == 0 ? 1 : -1, c.side == 1 ? 1 : -1);
    Player& shooter = Side(c.side);
    Side(1 - c.side).GetObject().SetActive(false);  // an open goal
    PlaceStill(shooter, {c.x, 0.0f, 0.0f});
    Seconds(0.2);
    const float d = static_cast<float>(shooter.m_AttackDir);
    // The ball goes six units ahead in the direction of attack: for a shooter at x = 50 with a
    // direction of -1 that is x = 44.
    HoldBallAt(shooter.GetObject().Position() + kl::Vec3{6.0f * d, 3.0f, 0.0f});
    shooter.m_ShotType = c.shotType;
    KeyDown(c.side == 0 ? (c.shotType == 0 ? SDLK_m : SDLK_n) : SDLK_v);
    Frames(1);
    ASSERT_TRUE(shooter.m_IsShooting);
    auto& gc = Control();
    float highest = 0.0f;
    // Leaving state 1 ends the loop. Six seconds are well short of the 40 s clock, so time up
    // can't be what ends it.
    for (int frame = 0; frame < 360 && gc.m_GameState == 1; ++frame) {
        Frames(1);
        highest = std::max(highest, BallOf().GetObject().Position().y);
    }
    EXPECT_EQ(gc.m_PlayersScore[static_cast<std::size_t>(c.side)], 1) << "within six seconds";
    EXPECT_LT(highest, 40.0f);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Tuning, LongShots,
                         ::testing::Values(LongShot{"LowFromDeep", 0, -50.0f, 0},
                                           LongShot{"HighFromDeep", 0, -50.0f, 1},
                                           LongShot{"LowFromNearHalfway", 0, -12.0f, 0},
                                           LongShot{"HighFromNearHalfway", 0, -12.0f, 1},
                                           LongShot{"Side2LowFromDeep", 1, 50.0f, 0},
                                           LongShot{"Side2HighFromDeep", 1, 50.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchPlayTest, DroppedBallBouncesAFewTimesThenRolls) {
    StartPlay(7, -1, -1);
    int bounces = 0;
    float lastVy = 0.0f;
    for (int frame = 0; frame < 240; ++frame) {
        Frames(1);
        const float vy = BallBody().Velocity().y;
        // Counts a turn from falling to rising between two frames. From -20 to 12 is a bounce;
        // from -0.8 to 0.5 is not, which keeps the jitter of a rolling ball out of the count.
        bounces += lastVy < -1.0f && vy > 1.0f ? 1 : 0;
        lastVy = vy;
    }
    EXPECT_GE(bounces, 3);
    EXPECT_LE(bounces, 6);
    EXPECT_LT(std::fabs(BallBody().Velocity().y), 0.5f);
    EXPECT_NEAR(BallOf().GetObject().Position().y, 2.5f, 0.2f) << "on the ground";
}

}  // namespace
