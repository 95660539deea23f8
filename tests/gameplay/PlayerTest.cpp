/*
 * Runs a real play and checks how a character obeys keys, the on-screen pad and the computer, and
 * how a shot goes from command to recovery. A test places character and ball, queues input, steps
 * whole frames and then reads the state of player, bodies and animator. Input takes effect only
 * when frames are stepped, so the order of queueing and stepping is part of each test. Frames last
 * a sixtieth of a second, which is how the frame counts relate to the times. The last part repeats
 * the commands during a pause.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/PlayFixture.h"
#include "platform/core/Object.h"

namespace {

using Brivo::Kickline::Gameplay::CharacterBody;
using Brivo::Kickline::Gameplay::PlayerPhysics;

// Helpers shared by the tests below. They reach into members of Player and its parts directly, so
// renaming those members breaks the tests at compile time.
class PlayerTest : public PlayFixture {
protected:
    /// Side `index` human, the other not steered, the ball parked high in the middle.
    Player& HumanSide(int index) {
        // The last two arguments are the control types of side 1 and side 2: 1 is a person, 0 the
        // computer and -1 nobody. For index 1 the call is (7, -1, 1).
        StartPlay(7, index == 0 ? 1 : -1, index == 0 ? -1 : 1);
        // At height 40 the ball is beyond the shot reach of 10 for a character on the ground, so
        // shot commands set the type without starting a shot.
        HoldBallAt({0.0f, 40.0f, 0.0f});
        Seconds(0.5);  // settle on the ground
        return Side(index);
    }
    PlayerPhysics& Phys(Player& p) { return *p.MyPlayerPhys; }
    // Adds the low and the high shots, so a test can count shots without caring which kind was
    // taken.
    int ShotsTaken(const Player& p) const { return p.ShotsByType[0] + p.ShotsByType[1]; }
    /// Take-offs over `frames` frames: the pivot rising past the ground test's reach.
    int TakeOffs(Player& p, int frames) {
        int n = 0;
        // Starts as on the ground, so the character has to stand when this is called; one already
        // in the air would count as a take-off.
        bool airborne = false;
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            const bool up = p.GetObject().Position().y > 4.0f;
            // Counts only the change from down to up. Heights that read down, up, up, down, up
            // give 2.
            n += up && !airborne ? 1 : 0;
            airborne = up;
        }
        return n;
    }
    // Compares with the full take-off speed of 70, so it holds only right after the frame that
    // started the jump. Callers step a single frame between the command and this check.
    static bool Jumped(kl::Rigidbody2D& body) {
        return std::fabs(body.Velocity().y - 70.0f) < 1e-3f;
    }
    // Looks at the root objects of the active scene only; an object of that name parented under
    // another is not counted.
    int CountObjects(const std::string& name) {
        int n = 0;
        for (auto* o : game->Engine().ActiveScene()->Roots())
            n += o->Name() == name ? 1 : 0;
        return n;
    }
    // The figure is mirrored through its horizontal scale: 1 faces right, -1 faces left.
    float Facing(Player& p) { return p.m_PlayerAnimator->GetObject().LocalScale().x; }
};

// Keys held together for one frame and the state expected after it.
struct CommandCase {
    const char* name;
    int side;  // 0: player number 1, 1: player number 2
    std::vector<int> keys;
    float input;
    bool jump;
    int shotType;  // expected after the frame; the character starts with type 5
};

// PlayerTest already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class HumanCommands : public PlayerTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(HumanCommands, FollowTheKeysOfThePlayerNumber) {
    const auto& c = GetParam();
    Player& p = HumanSide(c.side);
    // 5 is neither the low type 0 nor the high type 1, so a row that expects 5 proves the keys
    // left the type alone.
    p.m_ShotType = 5;
    // Every key of a row goes down before the same frame, so the rows with two opposing keys test
    // which command wins, not which came first in time.
    for (int key : c.keys)
        KeyDown(key);
    Frames(1);
    EXPECT_EQ(Phys(p).m_MovementInput.x, c.input);
    EXPECT_EQ(Jumped(BodyOf(p)), c.jump);
    EXPECT_EQ(p.m_ShotType, c.shotType);
    EXPECT_FALSE(p.m_IsShooting) << "the ball is out of reach";
}

// Side 1 has a key for each kind of shot. Side 2 has only V, which shoots with the type already
// set.
INSTANTIATE_TEST_SUITE_P(
    Keys, HumanCommands,
    ::testing::Values(
        CommandCase{"LeftArrow", 0, {SDLK_LEFT}, -1, false, 5},
        CommandCase{"RightArrow", 0, {SDLK_RIGHT}, 1, false, 5},
        CommandCase{"LeftOverRight", 0, {SDLK_RIGHT, SDLK_LEFT}, -1, false, 5},
        CommandCase{"BJumps", 0, {SDLK_b}, 0, true, 5},
        CommandCase{"MSetsTheLowShot", 0, {SDLK_m}, 0, false, 0},
        CommandCase{"NSetsTheHighShot", 0, {SDLK_n}, 0, false, 1},
        CommandCase{"LowOverHigh", 0, {SDLK_n, SDLK_m}, 0, false, 0},
        CommandCase{"SecondSetDoesNotDrivePlayer1", 0, {SDLK_q, SDLK_c, SDLK_v}, 0, false, 5},
        CommandCase{"Q", 1, {SDLK_q}, -1, false, 5}, CommandCase{"W", 1, {SDLK_w}, 1, false, 5},
        CommandCase{"QOverW", 1, {SDLK_w, SDLK_q}, -1, false, 5},
        CommandCase{"CJumps", 1, {SDLK_c}, 0, true, 5},
        CommandCase{"VKeepsTheShotType", 1, {SDLK_v}, 0, false, 5},
        CommandCase{"FirstSetDoesNotDrivePlayer2", 1, {SDLK_LEFT, SDLK_b, SDLK_m}, 0, false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// The jump key acts on the press and the arrow on being held. In 120 frames, two seconds, the
// character lands again but must not take off twice, while it keeps the full run speed of 30.
TEST_F(PlayerTest, HeldJumpKeyJumpsOnceButAHeldArrowKeepsRunning) {
    Player& p = HumanSide(0);
    KeyDown(SDLK_b);
    KeyDown(SDLK_RIGHT);
    EXPECT_EQ(TakeOffs(p, 120), 1);
    EXPECT_EQ(Phys(p).m_MovementInput.x, 1.0f);
    EXPECT_NEAR(BodyOf(p).Velocity().x, 30.0f, 1e-3);
}

// Unlike the key, the on-screen button acts for as long as it is held, so 150 frames bring at
// least a second jump after the first landing.
TEST_F(PlayerTest, PadJumpHeldJumpsAgainOnEveryLanding) {
    Player& p = HumanSide(0);
    FakePadLayout();
    MouseAt(CentreOf(Pad().ButtonA), true);
    EXPECT_GE(TakeOffs(p, 150), 2);
}

// Left wins while both fingers are down, although the right finger is queued first. Lifting the
// left one hands control to the finger still resting on the right button.
TEST_F(PlayerTest, TwoFingersOnLeftAndRightMoveLeft) {
    Player& p = HumanSide(0);
    FakePadLayout();
    Device().platform = kl::PlatformKind::Android;
    const kl::Vec2 left = CentreOf(Pad().Button_Left);
    const kl::Vec2 right = CentreOf(Pad().Button_Right);
    Queue([=](kl::Input& in) {
        in.TouchDown(1, right);
        in.TouchDown(2, left);
    });
    Frames(1);
    EXPECT_EQ(Phys(p).m_MovementInput.x, -1.0f);
    Queue([](kl::Input& in) { in.TouchUp(2); });
    Frames(2);
    EXPECT_EQ(Phys(p).m_MovementInput.x, 1.0f);
}

TEST_F(PlayerTest, WhereNothingIsShownThePadIsNotThereButTheKeysAre) {
    Player& p = HumanSide(0);
    FakePadLayout();
    Device().platform = kl::PlatformKind::Android;
    Queue([this](kl::Input& in) { in.TouchDown(1, CentreOf(Pad().Button_Left)); });
    Frames(1);
    ASSERT_EQ(Phys(p).m_MovementInput.x, -1.0f) << "shown, the finger steers";
    // The finger is never lifted in this test, so the change to 0 comes from the picture being
    // gone and not from a release.
    game->Engine().Ctx().SetPresenting(false);
    Frames(1);
    EXPECT_EQ(Phys(p).m_MovementInput.x, 0.0f) << "a pad held when the picture went steers no more";
    KeyDown(SDLK_RIGHT);
    Frames(1);
    EXPECT_EQ(Phys(p).m_MovementInput.x, 1.0f);
    // Released before the picture returns, so the -1 that follows can come only from the finger.
    KeyUp(SDLK_RIGHT);
    game->Engine().Ctx().SetPresenting(true);
    Frames(1);
    EXPECT_EQ(Phys(p).m_MovementInput.x, -1.0f) << "shown again, the finger still on it steers";
}

TEST_F(PlayerTest, PadShotButtonsSetTheTypeLowOverHigh) {
    Player& p = HumanSide(0);
    FakePadLayout();
    Device().platform = kl::PlatformKind::Android;
    Queue([this](kl::Input& in) { in.TouchDown(1, CentreOf(Pad().ButtonC)); });
    Frames(1);
    EXPECT_EQ(p.m_ShotType, 1);
    // Finger 1 stays on C while finger 2 lands on B, and the type goes from 1 to 0: low beats high
    // here as it does for the keys.
    Queue([this](kl::Input& in) { in.TouchDown(2, CentreOf(Pad().ButtonB)); });
    Frames(1);
    EXPECT_EQ(p.m_ShotType, 0);
}

// Follows a low shot through its phases: one frame that starts it, five that draw the ball to the
// foot, 0.1 s until the strike and 0.3 s of freeze before the character moves again.
TEST_F(PlayerTest, ShotDrawsTheBallToTheFootThenStrikesAndRecovers) {
    Player& p = HumanSide(0);
    PlaceStill(p, {-20.0f, 0.0f, 0.0f});
    Frames(2);
    // Measured after the character has settled, since every later place is relative to it. The
    // offset {6, 3} is about 6.7 long and so within reach.
    const kl::Vec3 start = p.GetObject().Position() + kl::Vec3{6.0f, 3.0f, 0.0f};
    HoldBallAt(start);
    auto& body = *p.GetObject().GetComponentInChildren<CharacterBody>();
    // Turned away from the goal first, so the facing checked below has to come from the shot.
    p.m_PlayerAnimator->GetObject().SetLocalScale({-1.0f, 1.0f, 1.0f});
    KeyDown(SDLK_m);
    Frames(1);

    ASSERT_TRUE(p.m_IsShooting);
    // Both bodies leave the physics for the draw; otherwise gravity would pull on the ball and the
    // character while the shot sets their places.
    EXPECT_FALSE(BallBody().Simulated());
    EXPECT_FALSE(BodyOf(p).Simulated());
    EXPECT_EQ(Facing(p), 1.0f) << "turns to the attack direction";
    EXPECT_TRUE(body.IsKicking()) << "the Shoot trigger reached the body";
    EXPECT_EQ(BallOf().GetObject().Position(), start) << "progress 0: the ball stays";

    const kl::Vec3 self = p.GetObject().Position();
    // The foot point is 5 ahead in the attack direction and 2 up, here for side 1, which attacks
    // to the right.
    const kl::Vec3 foot = self + kl::Vec3{5.0f, 2.0f, 0.0f};
    for (int step = 1; step <= 4; ++step) {
        Frames(1);
        // Each frame covers a fifth of the way. From an offset of {6, 3} to {5, 2}, step 1 is at
        // {5.8, 2.8} and step 4 at {5.2, 2.2}.
        const kl::Vec3 expected = kl::Vec3::Lerp(start, foot, 0.2f * static_cast<float>(step));
        const kl::Vec3 at = BallOf().GetObject().Position();
        EXPECT_NEAR(at.x, expected.x, 1e-4) << "step " << step;
        EXPECT_NEAR(at.y, expected.y, 1e-4) << "step " << step;
    }
    // The fifth step ends exactly on the foot, so the place is compared without a tolerance.
    Frames(1);
    EXPECT_EQ(BallOf().GetObject().Position(), foot);
    EXPECT_EQ(p.GetObject().Position(), self) << "the character hangs where it was";

    const int effectsBefore = CountObjects("HitEffect");
    int framesToStrike = 0;
    // The cap ends the loop if the strike never comes; the count of 20 then fails the check below
    // instead of hanging the run.
    while (!BallBody().Simulated() && framesToStrike < 20) {
        Frames(1);
        ++framesToStrike;
    }
    EXPECT_NEAR(framesToStrike, 6, 1) << "0.1 s after the ball reached the foot";
    // The strike has to start from the foot and not from where the ball was first held. The foot
    // is near x = -15, in side 1's own half, so this is the shot with 10 degrees of lift at 120.
    const kl::Vec2 expected = Player::StrikeVelocity({foot.x, foot.y}, 1, 0);
    EXPECT_NEAR(BallBody().Velocity().x, expected.x, 1e-3);
    EXPECT_NEAR(BallBody().Velocity().y, expected.y, 1e-3);
    EXPECT_EQ(CountObjects("HitEffect"), effectsBefore + 1);
    // The strike frees only the ball. The character stays in its shot, out of the physics, until
    // the freeze is over.
    EXPECT_TRUE(p.m_IsShooting);
    EXPECT_FALSE(BodyOf(p).Simulated());

    int framesToRecover = 0;
    while (p.m_IsShooting && framesToRecover < 40) {
        Frames(1);
        ++framesToRecover;
    }
    EXPECT_NEAR(framesToRecover, 18, 1) << "frozen 0.3 s after the strike";
    EXPECT_TRUE(BodyOf(p).Simulated());
    EXPECT_EQ(p.ShotsByType[0], 1);
}

TEST_F(PlayerTest, ShotInMidAirHangsForTheShotAndFallsAfterwards) {
    Player& p = HumanSide(0);
    KeyDown(SDLK_b);
    Seconds(0.2);
    KeyUp(SDLK_b);
    const kl::Vec3 self = p.GetObject().Position();
    // Makes sure the character is really off the ground; without this the height check below would
    // prove nothing.
    ASSERT_GT(self.y, 6.0f);
    HoldBallAt(self + kl::Vec3{4.0f, 0.0f, 0.0f});
    KeyDown(SDLK_n);
    Frames(1);
    ASSERT_TRUE(p.m_IsShooting);
    const float hangingAt = p.GetObject().Position().y;
    while (p.m_IsShooting) {
        // Read before the step, so the frame that ends the shot and lets the character fall again
        // is not compared.
        EXPECT_FLOAT_EQ(p.GetObject().Position().y, hangingAt);
        Frames(1);
    }
    Seconds(1.0);
    EXPECT_LT(p.GetObject().Position().y, 1.0f) << "fell back to the ground";
    EXPECT_EQ(p.ShotsByType[1], 1);
}

TEST_F(PlayerTest, ShotCommandsInConsecutiveFramesStartOneShot) {
    Player& p = HumanSide(0);
    HoldBallAt(p.GetObject().Position() + kl::Vec3{5.0f, 2.0f, 0.0f});
    for (int frame = 0; frame < 3; ++frame) {
        // Releasing and pressing before each frame gives three separate presses instead of one
        // held key. The second and third arrive during the first shot and must not count.
        KeyUp(SDLK_m);
        KeyDown(SDLK_m);
        Frames(1);
    }
    EXPECT_EQ(ShotsTaken(p), 1);
}

// A horizontal distance between character and ball, and whether it is near enough. The limit
// belongs to the reach: 10 counts, 10.5 does not.
struct ReachCase {
    const char* name;
    float distance;
    bool inReach;
};

class ShotReach : public PlayerTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ShotReach, StartsAShotAndShowsTheMarkerOnlyWithinTen) {
    const auto& c = GetParam();
    Player& p = HumanSide(0);
    // Starts with the low type so that the 1 expected after N is a real change.
    p.m_ShotType = 0;
    BodyOf(p).SetSimulated(false);  // exact places, so the distance is exact
    p.GetObject().SetPosition({-40.0f, 0.0f, 0.0f});
    HoldBallAt({-40.0f + c.distance, 0.0f, 0.0f});
    KeyDown(SDLK_n);
    Frames(1);
    EXPECT_EQ(p.m_ShotType, 1) << "the command sets the type even out of reach";
    EXPECT_EQ(p.m_IsShooting, c.inReach);
    // The marker has to agree with the rule that starts the shot, so both are checked against the
    // same expected value.
    EXPECT_EQ(p.m_BallInRangInd->ActiveSelf(), c.inReach);
}

INSTANTIATE_TEST_SUITE_P(Reach, ShotReach,
                         ::testing::Values(ReachCase{"Close", 6.0f, true},
                                           ReachCase{"ExactlyTen", 10.0f, true},
                                           ReachCase{"TenAndAHalf", 10.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ComputerFacesTheAttackAtHomeAndTheWayItRunsOtherwise) {
    StartPlay(7, -1, 0);
    Player& cpu = Side(1);
    HoldBallAt({-30.0f, 2.0f, 0.0f});  // side 2's attacked half
    // Home for side 2 is +40, so 42 is within the 10 that count as at home, and with the ball in
    // the attacked half the character only has to face the goal.
    PlaceStill(cpu, {42.0f, 0.0f, 0.0f});
    // Set to face right first, so the -1 has to come from a turn. At x = 0 it is 40 from home and
    // must run and face right again.
    cpu.m_PlayerAnimator->GetObject().SetLocalScale({1.0f, 1.0f, 1.0f});
    Frames(1);
    EXPECT_EQ(Facing(cpu), -1.0f) << "at home it faces its attack direction";
    PlaceStill(cpu, {0.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Phys(cpu).m_MovementInput.x, 1.0f) << "runs home";
    EXPECT_EQ(Facing(cpu), 1.0f) << "faces the way it runs";
}

TEST_F(PlayerTest, ComputerShootsWhenTheBallComesWithinReach) {
    StartPlay(7, -1, 0);
    Player& cpu = Side(1);
    HoldBallAt(cpu.GetObject().Position() + kl::Vec3{-6.0f, 3.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(cpu.m_IsShooting);
    // Either kind is accepted; the test fixes only that the computer picks a valid one.
    EXPECT_TRUE(cpu.m_ShotType == 0 || cpu.m_ShotType == 1);
}

TEST_F(PlayerTest, NotSteeredWhileControlIsDisabledOrOfAnotherType) {
    for (const int type : {1, 3}) {
        Player& p = HumanSide(0);
        p.m_ControlType = type;
        // Type 1 is tested with control switched off, type 3 with control left on, so each round
        // has a single reason for not being steered. HumanSide starts a new play for every round.
        p.m_ControlEnabled = type != 1;
        KeyDown(SDLK_LEFT);
        KeyDown(SDLK_b);
        Frames(1);
        EXPECT_EQ(Phys(p).m_MovementInput.x, 0.0f) << type;
        EXPECT_FALSE(Jumped(BodyOf(p))) << type;
    }
}

// RunBlend is the horizontal speed divided by 30, the full run speed, so a steady run gives 1.
// InAir and IsFalling are read at about 0.15, 0.55 and 1.15 s after the jump: rising, falling and
// landed.
TEST_F(PlayerTest, AnimatorFollowsSpeedAndFlight) {
    Player& p = HumanSide(0);
    auto& anim = *p.m_PlayerAnimator;
    KeyDown(SDLK_RIGHT);
    Seconds(0.3);
    EXPECT_NEAR(anim.GetFloat("RunBlend"), 1.0f, 1e-3);
    EXPECT_FALSE(anim.GetBool("InAir"));
    KeyUp(SDLK_RIGHT);
    KeyDown(SDLK_b);
    Seconds(0.15);
    EXPECT_TRUE(anim.GetBool("InAir"));
    EXPECT_FALSE(anim.GetBool("IsFalling"));
    Seconds(0.4);
    EXPECT_TRUE(anim.GetBool("InAir"));
    EXPECT_TRUE(anim.GetBool("IsFalling"));
    Seconds(0.6);
    EXPECT_FALSE(anim.GetBool("InAir"));
    EXPECT_TRUE(anim.GetBool("IsFalling")) << "left as it was while on the ground";
    // Compared with the body's actual speed, so the check does not depend on how far the run has
    // slowed since the key was released.
    EXPECT_NEAR(anim.GetFloat("RunBlend"), std::fabs(BodyOf(p).Velocity().x) / 30.0f, 1e-4);
}

}  // namespace

// What a command visibly causes, so that one test body can serve every key and button.
enum class Effect { Move, Jump, Shoot };

struct PausedCase {
    const char* name;
    int side;
    int key;     // 0: the pad button below instead
    int button;  // index in the fake pad layout: left, right, A, B, C
    Effect effect;
};

class PausedInput : public PlayerTest, public ::testing::WithParamInterface<PausedCase> {
protected:
    // Move accepts either direction. Jump holds only in the frame after the command, so the test
    // steps one frame before asking. The return after the switch covers values outside the enum.
    bool Happened(Player& p, Effect e) {
        switch (e) {
            case Effect::Move:
                return Phys(p).m_MovementInput.x != 0.0f;
            case Effect::Jump:
                return Jumped(BodyOf(p));
            case Effect::Shoot:
                return p.m_IsShooting;
        }
        return false;
    }
};

// The same input is tried twice, during the pause and after it, so a row cannot pass merely
// because its key or button does nothing.
TEST_P(PausedInput, DoesNothingUntilPlayResumes) {
    const auto& c = GetParam();
    Player& p = HumanSide(c.side);
    FakePadLayout();
    // The offset {4, 3} is a distance of 5, well within reach, so a shot command would start a
    // shot at once if the pause did not hold it back.
    const kl::Vec3 ball = p.GetObject().Position() + kl::Vec3{4.0f, 3.0f, 0.0f};
    HoldBallAt(ball);
    Control().PauseGame();
    if (c.key != 0)
        KeyDown(c.key);
    else
        MouseAt(CentreOf(padOrder[static_cast<std::size_t>(c.button)]), true);
    Frames(10);
    EXPECT_FALSE(Happened(p, c.effect));
    // Checked for every row whatever its effect, so a jump button that made the character run
    // would be noticed as well.
    EXPECT_EQ(Phys(p).m_MovementInput.x, 0.0f);
    EXPECT_FALSE(p.m_IsShooting);
    EXPECT_EQ(BallOf().GetObject().Position(), ball) << "the ball is not drawn to the foot";

    Control().ResumeGame();
    // Pad rows need no second press: the mouse is still held on the button, and the first frame
    // after the pause acts on it.
    if (c.key != 0) {  // a key pressed during the pause is pressed again
        KeyUp(c.key);
        Frames(1);
        KeyDown(c.key);
    }
    Frames(1);
    EXPECT_TRUE(Happened(p, c.effect)) << "steers again after the pause";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PausedInput,
    ::testing::Values(
        PausedCase{"LeftArrow", 0, SDLK_LEFT, 0, Effect::Move},
        PausedCase{"RightArrow", 0, SDLK_RIGHT, 0, Effect::Move},
        PausedCase{"B", 0, SDLK_b, 0, Effect::Jump}, PausedCase{"M", 0, SDLK_m, 0, Effect::Shoot},
        PausedCase{"N", 0, SDLK_n, 0, Effect::Shoot}, PausedCase{"Q", 1, SDLK_q, 0, Effect::Move},
        PausedCase{"W", 1, SDLK_w, 0, Effect::Move}, PausedCase{"C", 1, SDLK_c, 0, Effect::Jump},
        PausedCase{"V", 1, SDLK_v, 0, Effect::Shoot}, PausedCase{"PadLeft", 0, 0, 0, Effect::Move},
        PausedCase{"PadRight", 0, 0, 1, Effect::Move}, PausedCase{"PadA", 0, 0, 2, Effect::Jump},
        PausedCase{"PadB", 0, 0, 3, Effect::Shoot}, PausedCase{"PadC", 0, 0, 4, Effect::Shoot}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, PauseDuringADrawHoldsTheBallUntilResumed) {
    Player& p = HumanSide(0);
    HoldBallAt(p.GetObject().Position() + kl::Vec3{8.0f, 3.0f, 0.0f});
    KeyDown(SDLK_m);
    // The first frame starts the shot at progress 0 and the second moves the ball a fifth of the
    // way, so the pause falls in the middle of the draw.
    Frames(2);
    ASSERT_TRUE(p.m_IsShooting);
    Control().PauseGame();
    const kl::Vec3 held = BallOf().GetObject().Position();
    Frames(10);
    EXPECT_EQ(BallOf().GetObject().Position(), held);
    Control().ResumeGame();
    // Ten frames cover the four steps left in the draw and the 0.1 s, about six frames, before the
    // strike.
    Frames(10);
    EXPECT_TRUE(BallBody().Simulated()) << "the shot finishes after the pause";
}
