#include "gameplay/ComputerOpponent.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace Brivo::Kickline::Gameplay
