/*
 * Runs PlayerPhysics on one character in a small scene of its own and checks steering, braking and
 * jumping as exact numbers. Build() makes the scene and runs a zero-length frame, the test then
 * sets speed and input, and Step() advances one physics step. Steering tests switch gravity off
 * and lift the character, so nothing but the component changes its speed. Jump() depends on the
 * ground test, which a frame refreshes, so a frame has to come before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/PlayerPhysics.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using Brivo::Kickline::Gameplay::PlayerPhysics;

/// A floor tagged "Ground" with its top at y = 0 and one character on it. Each frame is one
/// physics step long, so a frame is exactly one step of the steering.
class PlayerPhysicsTest : public ::testing::Test {
protected:
    static constexpr double kStepFrame = 0.02;

    // Sets body and physics as the scene loads; both are null until then. The floor is 20 high
    // with its centre at -10, and the character's box is 8 high with its centre 4 above the pivot,
    // so a height of 0 stands the feet on the floor.
    void Build(kl::Vec3 at, float gravityScale = 1.0f, const char* floorTag = "Ground") {
        engine.Scenes().Register("T", [=, this](kl::Scene& s) {
            kl::Object& floor = s.CreateObject("Floor");
            floor.SetTag(floorTag);
            floor.SetLocalPosition({0.0f, -10.0f, 0.0f});
            floor.AddComponent<kl::BoxCollider2D>(kl::Vec2{400.0f, 20.0f}).friction = 0.6f;

            kl::Object& o = s.CreateObject("Character");
            o.SetTag("Player");
            o.SetLocalPosition(at);
            body = &o.AddComponent<kl::Rigidbody2D>();
            body->fixedRotation = true;
            body->gravityScale = gravityScale;
            auto& box = o.AddComponent<kl::BoxCollider2D>(kl::Vec2{5.0f, 8.0f});
            box.offset = {0.0f, 4.0f};
            box.friction = 0.0f;
            physics = &o.AddComponent<PlayerPhysics>();
        });
        engine.Scenes().LoadNow("T");
        engine.Frame(0.0);  // starts the components, no physics step yet
    }
    void Step() { engine.Frame(kStepFrame); }
    float Vx() const { return body->Velocity().x; }

    kl::Engine engine{kl::Services::ForTests()};
    kl::Rigidbody2D* body = nullptr;
    PlayerPhysics* physics = nullptr;
};

struct SpeedCase {
    const char* name;
    float startSpeed;
    float input;
    std::vector<float> speeds;  // after each physics step
};

class PlayerPhysicsSpeed : public PlayerPhysicsTest,
                           public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(PlayerPhysicsSpeed, ChangesPerPhysicsStep) {
    const auto& c = GetParam();
    Build({0.0f, 30.0f, 0.0f}, 0.0f);  // floating: only the steering acts
    body->SetVelocity({c.startSpeed, 0.0f});
    physics->m_MovementInput = {c.input, 0.0f};
    const int stepsBefore = engine.ActiveScene()->Physics().StepCount();
    for (std::size_t i = 0; i < c.speeds.size(); ++i) {
        Step();
        EXPECT_NEAR(Vx(), c.speeds[i], 1e-3) << "after step " << i + 1;
    }
    // Confirms that one frame was one physics step; otherwise the listed speeds would be matched
    // to the wrong steps.
    EXPECT_EQ(engine.ActiveScene()->Physics().StepCount() - stepsBefore,
              static_cast<int>(c.speeds.size()));
}

// With input the speed moves by 10 a step and stops at 30. Without input it keeps nine tenths: 30,
// 27, 24.3, 21.87. Reversing uses the same 10 a step, so 30 reaches -30 after six steps.
INSTANTIATE_TEST_SUITE_P(
    Steering, PlayerPhysicsSpeed,
    ::testing::Values(SpeedCase{"AcceleratesToTheCap", 0.0f, 1.0f, {10.0f, 20.0f, 30.0f, 30.0f}},
                      SpeedCase{
                          "AcceleratesLeftToTheCap", 0.0f, -1.0f, {-10.0f, -20.0f, -30.0f, -30.0f}},
                      SpeedCase{"BrakesByATenthWithoutInput", 30.0f, 0.0f, {27.0f, 24.3f, 21.87f}},
                      SpeedCase{"ReversesThroughZero",
                                30.0f,
                                -1.0f,
                                {20.0f, 10.0f, 0.0f, -10.0f, -20.0f, -30.0f, -30.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPhysicsTest, SteersTheSameInTheAirAndNeverTouchesTheVerticalSpeed) {
    Build({0.0f, 30.0f, 0.0f}, 0.0f);
    body->SetVelocity({0.0f, -12.0f});
    physics->m_MovementInput = {1.0f, 0.0f};
    Step();
    EXPECT_NEAR(Vx(), 10.0f, 1e-3);
    EXPECT_NEAR(body->Velocity().y, -12.0f, 1e-3);
}

TEST_F(PlayerPhysicsTest, OutOfControlOnlyBrakes) {
    Build({0.0f, 30.0f, 0.0f}, 0.0f);
    physics->m_InControl = false;
    body->SetVelocity({20.0f, 0.0f});
    physics->m_MovementInput = {1.0f, 0.0f};
    Step();
    // Nine tenths of 20: the input of 1 is ignored, since steering would have brought the speed to
    // 30.
    EXPECT_NEAR(Vx(), 18.0f, 1e-3);
}

struct GroundCase {
    const char* name;
    float height;  // of the pivot above the floor (whose collision skin adds 0.1)
    const char* floorTag;
    bool grounded;
};

class PlayerPhysicsGround : public PlayerPhysicsTest,
                            public ::testing::WithParamInterface<GroundCase> {};

TEST_P(PlayerPhysicsGround, JumpsOnlyWhenTheGroundTestFindsTheGround) {
    const auto& c = GetParam();
    Build({0.0f, c.height, 0.0f}, 0.0f, c.floorTag);
    body->SetVelocity({12.0f, 0.0f});
    // Zero length means no physics step, so the character is still at its starting height when it
    // jumps.
    engine.Frame(0.0);  // the ground test of this frame
    EXPECT_EQ(physics->m_IsOnGround, c.grounded);
    physics->Jump();
    EXPECT_NEAR(body->Velocity().y, c.grounded ? 70.0f : 0.0f, 1e-3);
    EXPECT_NEAR(Vx(), 12.0f, 1e-3) << "a jump keeps the horizontal speed";
}

// 3.9 and 4.3 lie on either side of the ground test's reach. The last case stands on the floor and
// fails by its tag alone.
INSTANTIATE_TEST_SUITE_P(Ground, PlayerPhysicsGround,
                         ::testing::Values(GroundCase{"Standing", 0.0f, "Ground", true},
                                           GroundCase{"JustAbove", 3.9f, "Ground", true},
                                           GroundCase{"Airborne", 4.3f, "Ground", false},
                                           GroundCase{"HighUp", 20.0f, "Ground", false},
                                           GroundCase{"FloorNotTaggedGround", 0.0f, "Wall", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPhysicsTest, JumpRepeatedEveryFrameJumpsAgainOnlyOnceTheGroundTestSucceeds) {
    Build({0.0f, 0.0f, 0.0f});
    engine.Frame(0.0);
    ASSERT_TRUE(physics->m_IsOnGround);
    std::vector<double> takeOffs;
    bool rising = false;
    for (int frame = 0; frame < 150; ++frame) {  // 3 s
        const float before = body->Velocity().y;
        physics->Jump();
        // Off the ground the call must leave the speed exactly as it was, so the comparison has no
        // tolerance.
        if (!physics->m_IsOnGround) {
            EXPECT_EQ(body->Velocity().y, before) << "frame " << frame;
        }
        // Gravity takes 4 off the speed in a step, from 70 to 66 and 62, so it stays above 60 for
        // several frames; the flag counts them as one take-off.
        const bool nowRising = body->Velocity().y > 60.0f;
        if (nowRising && !rising) takeOffs.push_back(frame * kStepFrame);
        rising = nowRising;
        Step();
    }
    // A jump of 70 under a gravity of 200 is 0.7 s between leaving and re-entering the
    // ground test's reach; the next one follows at once.
    ASSERT_GE(takeOffs.size(), 4u);
    // The 0.7 s is 2 * 70 / 200. Take-offs are timed in whole frames, and the tolerance of 0.05 s
    // allows two and a half of them.
    for (std::size_t i = 1; i < takeOffs.size(); ++i)
        EXPECT_NEAR(takeOffs[i] - takeOffs[i - 1], 0.7, 0.05);
}

}  // namespace
