/*
 * Steps fades, entry moves, pulses, turns and swings frame by frame and checks where each one
 * stands. A typical test creates an object in an empty scene, adds a motion, runs one frame so
 * that it starts, then advances in fixed steps and reads alpha, position, scale or rotation. Times
 * are read from the engine's clock or counted in frames, never from real time. Tests that repeat a
 * run at several rates destroy the object after each round, so that it does not carry over into
 * the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "presentation/AlphaAnim.h"
#include "presentation/MotionFixture.h"
#include "presentation/MotionState.h"
#include "presentation/RotationCurve.h"
#include "presentation/Spin.h"
#include "presentation/Swing_A.h"
#include "presentation/UIAnim_Start.h"
#include "presentation/UIAnimation.h"
#include "presentation/UIAnimationLoop.h"

namespace {

using Brivo::Kickline::UI::AlphaAnim;
using Brivo::Kickline::UI::UIAnim_Start;
using kl::test::MotionFixture;

// The frame rates the motions must look the same at: a slow phone and a fast monitor.
constexpr double kRates[] = {1.0 / 30.0, 1.0 / 144.0};

// MotionFixture knows nothing of gtest, so the two are joined here. gtest builds a new fixture for
// each test, which gives each one its own engine and scene.
class MotionTest : public ::testing::Test, public MotionFixture {};

TEST_F(MotionTest, FadeOutTakesASixthOfASecondAtEitherRateAndMaySwitchTheObjectOff) {
    for (const double dt : kRates) {
        for (const bool changeActive : {false, true}) {
            kl::Object& o = Widget();
            auto& group = o.AddComponent<kl::CanvasGroup>();
            auto& fade = o.AddComponent<AlphaAnim>();
            // Runs one frame before the fade begins, so the component has started and the clock
            // has advanced by this rate's step.
            Frames(1, dt);
            const double start = Now();
            fade.StartFadeOut(changeActive);  // the first step is taken at once
            EXPECT_LT(group.alpha, 1.0f);
            FramesUntil([&] { return group.alpha == 0.0f; }, dt);
            const double took = Now() - start;
            // The first step costs no time, so the fade may seem up to one frame short. At 1/30
            // the bounds are about 0.133 s and 0.167 s, which is four or five frames.
            EXPECT_GE(took, 1.0 / 6.0 - dt - 1e-6) << "dt " << dt;
            EXPECT_LE(took, 1.0 / 6.0 + 1e-6) << "dt " << dt;
            // With the flag the object goes off in the very frame the fade reached zero.
            EXPECT_EQ(o.ActiveSelf(), !changeActive) << "dt " << dt;
            o.Destroy();
        }
    }
}

TEST_F(MotionTest, FadeInTakesASecondAtEitherRate) {
    for (const double dt : kRates) {
        kl::Object& o = Widget();
        auto& group = o.AddComponent<kl::CanvasGroup>();
        auto& fade = o.AddComponent<AlphaAnim>();
        Frames(1, dt);
        const double start = Now();
        fade.StartFadeIn(true);
        // Alpha is close to zero straight after the call, without a frame in between, so the
        // object is not shown at its old opacity first.
        EXPECT_LT(group.alpha, 0.1f);
        FramesUntil([&] { return group.alpha == 1.0f; }, dt);
        // Six times as long as the fade-out, with one frame of tolerance for the step taken at the
        // start.
        EXPECT_NEAR(Now() - start, 1.0, dt + 1e-6) << "dt " << dt;
        EXPECT_TRUE(o.ActiveSelf()) << "the flag does nothing on a fade-in";
        o.Destroy();
    }
}

TEST_F(MotionTest, AFadeOutDuringAFadeInLeavesBothWritingUntilEachEnds) {
    kl::Object& o = Widget();
    auto& group = o.AddComponent<kl::CanvasGroup>();
    auto& fade = o.AddComponent<AlphaAnim>();
    Frames(1, 0.1);
    fade.StartFadeIn(false);
    Frames(3, 0.1);
    // Starting a fade-out does not stop the fade-in, so both write the same alpha from here on.
    // The shorter one needs a sixth of a second, under two of these frames.
    fade.StartFadeOut(false);
    Frames(3, 0.1);  // the fade-out has ended at 0; the fade-in writes on
    // Six frames of 0.1 s have passed since the fade-in began, so it stands at a little over half
    // although the other fade had reached 0.
    EXPECT_GT(group.alpha, 0.5f);
    Frames(10, 0.1);
    EXPECT_EQ(group.alpha, 1.0f) << "the fade-in ends last, at full opacity";
    EXPECT_TRUE(o.ActiveSelf());
}

TEST_F(MotionTest, AFadeStandsStillWhileThePauseHoldsTime) {
    kl::Object& o = Widget();
    auto& group = o.AddComponent<kl::CanvasGroup>();
    auto& fade = o.AddComponent<AlphaAnim>();
    Frames(1, 1.0 / 60.0);
    fade.StartFadeIn(false);
    Frames(5, 1.0 / 60.0);
    const float before = group.alpha;
    // Frames keep being stepped, but with a scale of 0 no game time passes in them.
    engine.Ctx().time().timeScale = 0.0;
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(group.alpha, before);
}

TEST_F(MotionTest, EntryMoveEasesInAboutTheSameTimeAtEitherRateAndEndsExactlyHome) {
    for (const double dt : kRates) {
        kl::Object& o = Widget({100.0f, 50.0f});
        auto& move = o.AddComponent<UIAnim_Start>();
        // The offset is added to the designed place: 50 + 300 puts the widget at y 350. Offset and
        // delay are set before the first frame, which already places the widget.
        move.m_StartOffset = {0.0f, 300.0f, 0.0f};
        move.m_Delay = 0.5f;
        Frames(1, dt);
        const double started = Now();
        EXPECT_EQ(At(o), (kl::Vec2{100.0f, 350.0f})) << "placed at the start at once";
        EXPECT_TRUE(MotionState::Settling(o));
        // Stops at the first frame that leaves the starting place, so the delay and the move are
        // timed separately.
        FramesUntil([&] { return At(o).y != 350.0f; }, dt);
        const double began = Now();
        EXPECT_NEAR(began - started, 0.5 + dt, 2 * dt + 1e-6) << "waits for its delay";
        // The move lasts about 0.24 s, which is some 7 frames at the slow rate and 35 at the fast
        // one.
        const int frames = FramesUntil([&] { return !move.IsMoving(); }, dt);
        // An exact comparison: easing alone would only come near its goal, so the last step has to
        // land on the designed place.
        EXPECT_EQ(At(o), (kl::Vec2{100.0f, 50.0f})) << "dt " << dt;
        EXPECT_FALSE(MotionState::Settling(o));
        // ln 11 / 10 s, within the rounding of whole frames.
        EXPECT_NEAR(Now() - began, std::log(11.0) / 10.0, 0.05) << "dt " << dt << ", " << frames;
        o.Destroy();
    }
}

TEST_F(MotionTest, EntryMoveSlowsDownAsItArrives) {
    kl::Object& o = Widget({0.0f, 0.0f});
    auto& move = o.AddComponent<UIAnim_Start>();
    move.m_StartOffset = {400.0f, 0.0f, 0.0f};
    Frames(1, 1.0 / 60.0);
    std::vector<float> xs;
    // The cap of 200 frames makes a move that never ends fail the checks below instead of hanging
    // the test.
    while (move.IsMoving() && xs.size() < 200) {
        Frames(1, 1.0 / 60.0);
        xs.push_back(At(o).x);
    }
    // Stops the test here if there are too few samples, since the next check indexes the first
    // three.
    ASSERT_GE(xs.size(), 4u);
    // The widget travels from 400 down to 0, so both differences are positive, and the later one
    // must be smaller.
    EXPECT_GT(xs[0] - xs[1], xs[1] - xs[2]);
    EXPECT_EQ(xs.back(), 0.0f);
}

struct EntryCase {
    AnimationTypes type;
    const char* name;
};

// The animation advances by frames and not by seconds: 25 frames are about 0.83 s at 30 frames a
// second but only 0.17 s at 144.
TEST_F(MotionTest, EntryAnimationTakesTwentyFiveFramesAtAnyRate) {
    for (const double dt : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
        kl::Object& o = Widget({20.0f, 30.0f});
        auto& anim = o.AddComponent<UIAnimation>();
        anim.AnimType = AnimationTypes::SlideIn;
        anim.AnimCurve = kl::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        anim.AutoPlay = false;
        Frames(1, dt);
        // The test gives the home position itself before starting by hand. StartAnimation then
        // places the widget 400 to its right: 20 + 400 = 420.
        anim.InitPosition = {20.0f, 30.0f, 0.0f};
        anim.StartAnimation();
        EXPECT_EQ(At(o), (kl::Vec2{420.0f, 30.0f})) << "400 units to the right";
        const int frames = FramesUntil([&] { return !anim.Play; }, dt);
        EXPECT_EQ(frames, 25) << "dt " << dt;
        // The timer ends at exactly 1, so the linear curve gives its end value and the position
        // can be compared exactly.
        EXPECT_EQ(anim.Timer, 1.0f);
        EXPECT_EQ(At(o), (kl::Vec2{20.0f, 30.0f}));
        o.Destroy();
    }
}

TEST_F(MotionTest, EntryAnimationsPrepareTheirStartingPoseAndEndAtTheDesignedOne) {
    for (const EntryCase c :
         {EntryCase{AnimationTypes::SlideIn, "SlideIn"}, EntryCase{AnimationTypes::Grow, "Grow"},
          EntryCase{AnimationTypes::Spin, "Spin"}, EntryCase{AnimationTypes::SlideOut, "SlideOut"},
          EntryCase{AnimationTypes::Shrink, "Shrink"}}) {
        kl::Object& o = Widget({20.0f, 30.0f});
        // A scale other than 1 shows that the animation returns to the designed scale and not to a
        // fixed one.
        o.SetLocalScale({2.0f, 2.0f, 1.0f});
        auto& anim = o.AddComponent<UIAnimation>();
        anim.AnimType = c.type;
        anim.Delay = 0.25f;
        Frames(1, 1.0 / 60.0);  // Start: the starting pose
        const kl::Vec2 at = At(o);
        const kl::Vec3 scale = o.LocalScale();
        switch (c.type) {
            case AnimationTypes::SlideIn:
                EXPECT_EQ(at, (kl::Vec2{420.0f, 30.0f}));
                break;
            case AnimationTypes::Grow:
                EXPECT_EQ(scale, (kl::Vec3{}));
                break;
            case AnimationTypes::Spin:
                // Turned edge-on, the width only comes close to zero, hence a tolerance where Grow
                // is compared exactly.
                EXPECT_NEAR(scale.x, 0.0f, 1e-5f) << "edge-on";
                break;
            // SlideOut and Shrink land here: despite their names they leave position and scale as
            // designed while they wait.
            default:
                EXPECT_EQ(at, (kl::Vec2{20.0f, 30.0f})) << c.name << " moves nothing";
                EXPECT_EQ(scale, (kl::Vec3{2.0f, 2.0f, 1.0f})) << c.name;
        }
        // Ten more frames are about 0.17 s, still inside the delay of 0.25 s. During the delay
        // Play is false, yet IsMoving already answers true.
        Frames(10, 1.0 / 60.0);
        EXPECT_FALSE(anim.Play) << c.name << " waits for its delay";
        EXPECT_TRUE(anim.IsMoving()) << c.name;
        FramesUntil([&] { return anim.IsFinished(); }, 1.0 / 60.0);
        EXPECT_EQ(At(o), (kl::Vec2{20.0f, 30.0f})) << c.name;
        EXPECT_NEAR(o.LocalScale().x, 2.0f, 1e-5f) << c.name;
        EXPECT_NEAR(o.LocalScale().y, 2.0f, 1e-5f) << c.name;
        EXPECT_FALSE(anim.IsMoving()) << c.name;
        o.Destroy();
    }
}

TEST_F(MotionTest, PulseWaitsForTheEntryAnimationThenBreathesAroundItsScale) {
    kl::Object& o = Widget();
    // The pulse goes first, so it reads the designed scale before the entry shrinks it.
    auto& pulse = o.AddComponent<UIAnimationLoop>();
    auto& anim = o.AddComponent<UIAnimation>();
    anim.AnimType = AnimationTypes::Grow;
    Frames(1, 1.0 / 60.0);
    // The pulse finds the entry animation on its own object; the test never connects them.
    EXPECT_EQ(pulse.StartAnim, &anim);
    EXPECT_EQ(pulse.InitScale, (kl::Vec3{1.0f, 1.0f, 1.0f}));
    FramesUntil([&] { return anim.IsFinished(); }, 1.0 / 60.0);
    // The timer has not advanced at all, so the pulse begins from its start once the entry is
    // done.
    EXPECT_EQ(pulse.timer, 0.0f) << "no pulse while the entry plays";
    EXPECT_EQ(o.LocalScale(), (kl::Vec3{1.0f, 1.0f, 1.0f}));
    float lo = 1.0f;
    float hi = 1.0f;
    // 420 frames are 7 s, a little more than the 6.28 s of one period, so both extremes are met.
    // The scale swings by a tenth around 1.
    for (int i = 0; i < 60 * 7; ++i) {  // more than one period of 2π s
        Frames(1, 1.0 / 60.0);
        lo = std::min(lo, o.LocalScale().x);
        hi = std::max(hi, o.LocalScale().x);
    }
    EXPECT_NEAR(lo, 0.9f, 1e-3f);
    EXPECT_NEAR(hi, 1.1f, 1e-3f);
}

TEST_F(MotionTest, WithoutAutoPlayTheElementStaysDesignedAndThePulseNeverStarts) {
    kl::Object& o = Widget({5.0f, 6.0f});
    auto& pulse = o.AddComponent<UIAnimationLoop>();
    auto& anim = o.AddComponent<UIAnimation>();
    // Nothing starts the entry now, and a pulse waits for its entry to finish, so neither of them
    // moves in the two seconds that follow.
    anim.AutoPlay = false;
    Frames(120, 1.0 / 60.0);
    EXPECT_EQ(At(o), (kl::Vec2{5.0f, 6.0f}));
    EXPECT_EQ(pulse.timer, 0.0f);
    EXPECT_FALSE(MotionState::Settling(o)) << "at rest: a press need not wait";
    anim.InitPosition = {5.0f, 6.0f, 0.0f};
    anim.StartAnimation();
    FramesUntil([&] { return anim.IsFinished(); }, 1.0 / 60.0);
    // The pulse was added before the entry and may run ahead of it in a frame, so it gets two more
    // frames to notice the end.
    Frames(2, 1.0 / 60.0);
    EXPECT_GT(pulse.timer, 0.0f) << "the finished entry starts the pulse";
}

TEST_F(MotionTest, AControlSettlesOnceEveryEntryOfItsScreenHasArrived) {
    kl::Object& screen = S().CreateObject("Screen");
    screen.AddComponent<kl::Canvas>();
    kl::Object& panel = S().CreateObject("Panel", &screen);
    panel.AddComponent<kl::RectTransform>();
    kl::Object& button = S().CreateObject("Button", &panel);
    button.AddComponent<kl::RectTransform>();
    kl::Object& card = S().CreateObject("Card", &screen);
    card.AddComponent<kl::RectTransform>();
    // The moving card is neither a parent nor a child of the button; they share only the screen's
    // canvas. Settling must therefore look over the whole screen and not just along the button's
    // parents.
    auto& grow = card.AddComponent<UIAnimation>();
    grow.AnimType = AnimationTypes::Grow;
    card.AddComponent<UIAnimationLoop>();  // endless: never holds a press back
    Frames(1, 1.0 / 60.0);
    EXPECT_TRUE(MotionState::Settling(button)) << "a card of its screen is still growing";
    FramesUntil([&] { return grow.IsFinished(); }, 1.0 / 60.0);
    // The pulse on the card is still there, so this also shows that endless motions are left out.
    EXPECT_FALSE(MotionState::Settling(button));
}

TEST_F(MotionTest, RotationCurveLoopsItsTimerWithOneSubtraction) {
    kl::Object& o = S().CreateObject("Cup");
    auto& turn = o.AddComponent<RotationCurve>();
    // The curve turns a timer from 0 to 1 into 0 to 90 degrees. At speed 2, a frame of 0.25 s
    // moves the timer to 0.5 and the angle to 45.
    turn.m_Curve = kl::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f);
    turn.Speed = 2.0f;
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(turn.timer, 0.5f);
    EXPECT_FLOAT_EQ(o.LocalRotation(), 45.0f);
    Frames(1, 0.3);  // 1.1 − 1
    EXPECT_NEAR(turn.timer, 0.1f, 1e-5f);
    turn.Speed = 7.0f;
    // The timer goes from 0.1 to about 2.43, and taking away 1 leaves 1.43. It stays above 1
    // because one frame subtracts only once.
    Frames(1, 1.0 / 3.0);  // adds 2.33: once 1 less is still past the cycle
    EXPECT_NEAR(turn.timer, 1.4333f, 1e-3f);
    EXPECT_FLOAT_EQ(o.LocalRotation(), 90.0f) << "the curve holds its end beyond its keys";
}

TEST_F(MotionTest, RotationAboutTheVerticalAxisShowsTheElementTurned) {
    kl::Object& o = Widget();
    o.SetLocalScale({2.0f, 1.0f, 1.0f});
    auto& turn = o.AddComponent<RotationCurve>();
    // A single key holds 60 degrees at any time, so the result does not depend on how far the
    // timer has run.
    turn.m_Curve = kl::AnimationCurve({{0.0f, 60.0f, 0.0f, 0.0f}});
    turn.Axis = {0.0f, 5.0f, 0.0f};  // any length: only the direction counts
    Frames(1, 1.0 / 60.0);
    // A turn about the vertical axis appears as a narrower width: 2 times cos 60° is 1. The height
    // stays as it was.
    EXPECT_NEAR(o.LocalScale().x, 1.0f, 1e-5f) << "cos 60° of 2";
    EXPECT_EQ(o.LocalScale().y, 1.0f);
}

TEST_F(MotionTest, SwingJumpsToOneEndThenRunsLegsAtConstantSpeed) {
    kl::Object& o = S().CreateObject("Ball");
    o.SetPosition({10.0f, 0.0f, 0.0f});
    auto& swing = o.AddComponent<Swing_A>();
    // The radius is the whole width of the swing: 4 around x 10 gives ends at 8 and 12.
    swing.Radius = 4.0f;
    swing.Speed = 2.0f;  // half a second a leg
    // A frame of zero length, so the jump to the left end cannot come from time passing.
    Frames(1, 0.0);
    EXPECT_EQ(o.Position().x, 8.0f) << "the first frame puts it at the left end";
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(o.Position().x, 10.0f);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(o.Position().x, 12.0f);
    // The direction flips and Lerp returns to 0 in the same frame that reaches the end, so the
    // next quarter of a second is already half of the way back.
    EXPECT_EQ(swing.Direction, -1) << "the leg ended: it turns back";
    EXPECT_EQ(swing.Lerp, 0.0f);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(o.Position().x, 10.0f);
}

TEST_F(MotionTest, SpinTurnsAtAConstantRate) {
    kl::Object& o = S().CreateObject("Ball");
    auto& spin = o.AddComponent<Spin>();
    spin.Axis = {0.0f, 0.0f, 1.0f};
    spin.Speed = 90.0f;
    // Two frames of 0.25 s at 90 degrees a second make 45 degrees.
    Frames(2, 0.25);
    EXPECT_NEAR(o.LocalRotation(), 45.0f, 1e-3f);
    // Sixteen frames in total make 4 s and 360 degrees, which is read back as 0: the angle wraps
    // after a whole turn.
    Frames(14, 0.25);
    EXPECT_NEAR(o.LocalRotation(), 0.0f, 1e-3f) << "a whole turn in four seconds";
}

}  // namespace
