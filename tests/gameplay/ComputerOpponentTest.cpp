#include "gameplay/ComputerOpponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/PitchGeometry.h"
#include "platform/core/Random.h"

namespace Brivo::Kickline::Gameplay {
namespace {

using View = ComputerOpponent::View;

View At(double time, kl::Vec2 self, kl::Vec2 ball, kl::Vec2 velocity = {}) {
    View v;
    v.time = time;
    v.self = self;
    v.ball = ball;
    v.ballVelocity = velocity;
    v.attackDir = 1;
    return v;
}

// Side 1 at its home spot; the ball is in the half it attacks until t = 0.1, then lies in its
// own half 20 to its left. Normal runs for it at once, easy only once it has seen the move.
TEST(ComputerOpponentDelay, EasySeesTheBallAMomentLate) {
    struct Frame {
        double time;
        float normalRun;
        float easyRun;
    };
    const Frame frames[] = {
        {0.0, 0.0f, 0.0f},   {0.05, 0.0f, 0.0f},  {0.1, -1.0f, 0.0f},  {0.3, -1.0f, 0.0f},
        {0.39, -1.0f, 0.0f}, {0.4, -1.0f, -1.0f}, {0.6, -1.0f, -1.0f},
    };
    ComputerOpponent normal(Difficulty::Normal);
    ComputerOpponent easy(Difficulty::Easy);
    kl::Random random(1);
    for (const Frame& f : frames) {
        const kl::Vec2 ball = f.time < 0.1 ? kl::Vec2{20.0f, 2.5f} : kl::Vec2{-60.0f, 2.5f};
        const View view = At(f.time, {-40.0f, 0.0f}, ball);
        EXPECT_EQ(normal.Decide(view, random).input.x, f.normalRun) << "t = " << f.time;
        EXPECT_EQ(easy.Decide(view, random).input.x, f.easyRun) << "t = " << f.time;
    }
}

TEST(ComputerOpponentDelay, ANewMatchOnTheSameCharacterForgetsTheOldBall) {
    ComputerOpponent easy(Difficulty::Easy);
    kl::Random random(1);
    easy.Decide(At(30.0, {-40.0f, 0.0f}, {20.0f, 2.5f}), random);
    // The clock starts again: what it saw in the last match is not the ball now.
    EXPECT_EQ(easy.Decide(At(0.0, {-40.0f, 0.0f}, {-60.0f, 2.5f}), random).input.x, -1.0f);
}

TEST(ComputerOpponentError, OnlyEasyShootsOffLineAndWithinItsBound) {
    kl::Random random(5);
    const ComputerOpponent easy(Difficulty::Easy);
    float widest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        const float e = easy.AimError(random);
        EXPECT_LE(std::fabs(e), ComputerOpponent::kAimErrorDegrees);
        widest = std::max(widest, std::fabs(e));
    }
    EXPECT_GT(widest, 0.5f * ComputerOpponent::kAimErrorDegrees);

    // Normal and hard shoot on line and draw nothing from the generator, so a normal match
    // plays as it always has.
    for (const Difficulty level : {Difficulty::Normal, Difficulty::Hard}) {
        kl::Random a(9);
        kl::Random b(9);
        EXPECT_EQ(ComputerOpponent(level).AimError(a), 0.0f);
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    }
}

TEST(ComputerOpponentAnticipation, LandingPointOfAFlyingBall) {
    struct Case {
        kl::Vec2 ball;
        kl::Vec2 velocity;
        float landing;
    };
    // Gravity 75 down, rest height 2.5: from 40 above it falls for sqrt(80 / 75) s.
    const float fall = std::sqrt(80.0f / 75.0f);
    const Case cases[] = {
        {{10.0f, 2.5f}, {30.0f, 0.0f}, 10.0f},                           // rolling: where it is
        {{0.0f, 42.5f}, {20.0f, 0.0f}, 20.0f * fall},                    // falling forwards
        {{0.0f, 42.5f}, {-20.0f, 0.0f}, -20.0f * fall},                  // and backwards
        {{60.0f, 42.5f}, {20.0f, 0.0f}, 136.0f - 60.0f - 20.0f * fall},  // off the right wall
        {{0.0f, 2.6f}, {0.0f, 75.0f}, 0.0f},  // straight up from the ground: just above it
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            ComputerOpponent::LandingX(c.ball, c.velocity, 75.0f, 2.5f, PitchGeometry::kWall),
            c.landing, 0.01f)
            << c.ball.x << ", " << c.ball.y;
}

// A ball high over the attacked half drops into the character's own half: normal goes home
// and waits there, hard runs to where it comes down.
TEST(ComputerOpponentAnticipation, HardRunsToWhereTheBallComesDown) {
    kl::Random random(1);
    const View view = At(1.0, {-40.0f, 0.0f}, {10.0f, 40.5f}, {-60.0f, 0.0f});
    const auto normal = ComputerOpponent(Difficulty::Normal).Decide(view, random);
    const auto hard = ComputerOpponent(Difficulty::Hard).Decide(view, random);
    EXPECT_TRUE(normal.faceAttack);
    EXPECT_EQ(normal.input.x, 0.0f);
    EXPECT_EQ(hard.input.x, -1.0f);
}

TEST(ComputerOpponentAnticipation, HardWaitsUnderABallFarOverheadInsteadOfJumping) {
    kl::Random random(1);
    const View high = At(1.0, {-30.0f, 0.0f}, {-32.0f, 45.0f});
    EXPECT_TRUE(ComputerOpponent(Difficulty::Normal).Decide(high, random).jump);
    EXPECT_FALSE(ComputerOpponent(Difficulty::Hard).Decide(high, random).jump);
    const View reachable = At(1.0, {-30.0f, 0.0f}, {-32.0f, 25.0f});
    EXPECT_TRUE(ComputerOpponent(Difficulty::Hard).Decide(reachable, random).jump);
}

// Wherever the ball is struck from, the hard shot passes under the bar whenever one of the two
// kinds would.
TEST(ComputerOpponentShot, HardPicksAShotThatEntersTheGoal) {
    const float top = PitchGeometry::kCrossbar - ComputerOpponent::kBarMargin;
    auto enters = [top](float h) { return h >= 0.0f && h <= top; };
    int checked = 0;
    for (const int dir : {1, -1})
        for (float x = -60.0f; x <= 60.0f; x += 7.5f)
            for (float y = 2.5f; y <= 40.0f; y += 7.5f) {
                const kl::Vec2 ball{x * static_cast<float>(dir), y};
                const float h0 = ComputerOpponent::HeightAtGoal(ball, dir, 0, 75.0f);
                const float h1 = ComputerOpponent::HeightAtGoal(ball, dir, 1, 75.0f);
                if (!enters(h0) && !enters(h1)) continue;
                const auto type = ComputerOpponent::ChooseShot(ball, dir, 75.0f);
                EXPECT_TRUE(enters(type == 0 ? h0 : h1))
                    << "from " << ball.x << ", " << ball.y << " towards " << dir;
                ++checked;
            }
    EXPECT_GT(checked, 20);
    // Close in and high, the low shot would go into the ground short of the line; the lifted
    // one goes in.
    EXPECT_EQ(ComputerOpponent::ChooseShot({45.0f, 30.0f}, 1, 75.0f), 1);
}

// Side 1 at its home spot with the ball lying in the half it attacks, where the usual rules
// leave it. Each story is a list of frames; at every level the computer stays home until the
// ball has lain still for two seconds and then runs at it, and anything that is not a still ball
// on the ground starts the watch again.
TEST(ComputerOpponentStillBall, GoesForABallLeftLyingInTheAttackedHalf) {
    struct Frame {
        double time;
        kl::Vec2 ball;
        kl::Vec2 velocity;
        float run;              // the input's x: 0 waits at home, +1 runs at the ball
        bool afterGap = false;  // nobody steered since the frame before (a goal, a pause)
    };
    struct Story {
        const char* name;
        std::vector<Frame> frames;
    };
    const kl::Vec2 lying{30.0f, 2.5f};
    const Story stories[] = {
        {"lying still",
         {{0.0, lying, {}, 0.0f},
          {1.0, lying, {}, 0.0f},
          {1.9, lying, {}, 0.0f},
          {2.0, lying, {}, 1.0f},
          {2.4, lying, {}, 1.0f}}},
        {"rolling slowly counts as lying",
         {{0.0, lying, {2.0f, 0.0f}, 0.0f},
          {1.0, lying, {-2.0f, 0.0f}, 0.0f},
          {2.1, lying, {1.0f, 0.0f}, 1.0f}}},
        {"a moving ball is left to come back",
         {{0.0, lying, {20.0f, 0.0f}, 0.0f},
          {1.0, lying, {20.0f, 0.0f}, 0.0f},
          {2.5, lying, {20.0f, 0.0f}, 0.0f}}},
        {"a ball resting high up is not on the ground",
         {{0.0, {30.0f, 20.0f}, {}, 0.0f}, {2.5, {30.0f, 20.0f}, {}, 0.0f}}},
        {"a kick in between starts the watch again",
         {{0.0, lying, {}, 0.0f},
          {1.5, lying, {30.0f, 0.0f}, 0.0f},
          {1.6, lying, {}, 0.0f},
          {3.0, lying, {}, 0.0f},
          {3.6, lying, {}, 1.0f}}},
        {"the ball back in its own half and out again",
         {{0.0, lying, {}, 0.0f},
          {1.5, {-60.0f, 2.5f}, {}, -1.0f},
          {1.9, lying, {}, 0.0f},
          {3.0, lying, {}, 0.0f},
          {3.6, lying, {}, 1.0f}}},
        {"time nobody steered does not count",
         {{0.0, lying, {}, 0.0f},
          {1.5, lying, {}, 0.0f},
          {4.0, lying, {}, 0.0f, true},
          {5.9, lying, {}, 0.0f},
          {6.0, lying, {}, 1.0f}}},
    };
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        for (const Story& story : stories) {
            ComputerOpponent computer(level);
            kl::Random random(1);
            double last = 0.0;
            for (const Frame& f : story.frames) {
                // Frames every 0.05 s since the one before, with this frame's ball.
                if (!f.afterGap)
                    for (double t = last + 0.05; t < f.time - 1e-9; t += 0.05)
                        computer.Decide(At(t, {-40.0f, 0.0f}, f.ball, f.velocity), random);
                last = f.time;
                EXPECT_EQ(
                    computer.Decide(At(f.time, {-40.0f, 0.0f}, f.ball, f.velocity), random).input.x,
                    f.run)
                    << story.name << ", level " << static_cast<int>(level) << ", t = " << f.time;
            }
        }
}

// Once at the ball it shoots as it would in its own half.
TEST(ComputerOpponentStillBall, ShootsTheBallItWentFor) {
    for (const Difficulty level : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        ComputerOpponent computer(level);
        kl::Random random(1);
        Player::Decision d;
        for (double t = 0.0; t < 2.5; t += 0.05)
            d = computer.Decide(At(t, {25.0f, 0.0f}, {30.0f, 2.5f}), random);
        EXPECT_TRUE(d.shoot) << "level " << static_cast<int>(level);
        EXPECT_GE(d.shotType, 0);
    }
}

}  // namespace
}  // namespace Brivo::Kickline::Gameplay
