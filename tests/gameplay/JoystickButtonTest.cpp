/*
 * Feeds finger and mouse states to the pad's buttons and checks their flags, log lines and drawn
 * size. Input is queued and reaches the buttons in the next frame, so tests queue a change, run
 * frames and then read the flags. Pressed marks the first frame on a button and Hold the whole
 * stay, while the platform set on the test device decides whether touches or the mouse count.
 */
#include <gtest/gtest.h>

#include <string>

#include "gameplay/PlayFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace {

/// The match scene's pad, with pointers tested against the fake layout of PlayFixture.
class JoystickButtonTest : public PlayFixture {
protected:
    // The layout can be faked once the scene exists, since it replaces the hit test on the scene's
    // own buttons. Clearing the log keeps start-up messages out of the searches below.
    void SetUp() override {
        StartPlay(7, -1, -1);
        FakePadLayout();
        Log().Clear();
    }
    kl::Log& Log() { return game->Engine().Ctx().log(); }
    void Phone() { Device().platform = kl::PlatformKind::Android; }
    void TouchDown(int id, const JoystickButton* b) {
        const kl::Vec2 p = CentreOf(b);
        Queue([id, p](kl::Input& in) { in.TouchDown(id, p); });
    }
    static bool HoldOnly(const JoystickButton* b) { return b->Hold && !b->Pressed; }
    float ShapeScale(const JoystickButton* b) { return b->ButtonShape->LocalScale().x; }
};

TEST_F(JoystickButtonTest, EachButtonBelongsToTheCurrentPad) {
    EXPECT_EQ(Joystick::m_Main.Get(), &Pad());
    for (auto* b : padOrder) {
        EXPECT_EQ(b->MyJoystick, &Pad()) << b->GetObject().Name();
        EXPECT_FALSE(b->Hold);
    }
}

TEST_F(JoystickButtonTest, PhoneFingerPressesInTheFirstFrameAndHoldsWhileItRests) {
    Phone();
    JoystickButton* a = Pad().ButtonA;
    TouchDown(1, a);
    Frames(1);
    EXPECT_TRUE(a->Pressed);
    EXPECT_TRUE(a->Hold);
    EXPECT_TRUE(a->PreHold);
    EXPECT_TRUE(Log().Contains("ButtonA- Pressed"));
    EXPECT_TRUE(Log().Contains("ButtonA- Hold"));
    EXPECT_FALSE(Pad().ButtonB->Hold);
    Log().Clear();
    Frames(3);
    EXPECT_TRUE(HoldOnly(a));
    EXPECT_FALSE(Log().Contains("ButtonA- Pressed"));
    EXPECT_TRUE(Log().Contains("ButtonA- Hold"));
    Queue([](kl::Input& in) { in.TouchUp(1); });
    // The lift arrives in the first frame; the second is then sure to run without a finger.
    Frames(2);
    EXPECT_FALSE(a->Hold);
    EXPECT_FALSE(a->PreHold);
}

TEST_F(JoystickButtonTest, SeveralFingersHoldSeveralButtons) {
    Phone();
    TouchDown(1, Pad().Button_Left);
    TouchDown(2, Pad().ButtonB);
    Frames(1);
    EXPECT_TRUE(Pad().Button_Left->Hold);
    EXPECT_TRUE(Pad().ButtonB->Hold);
    EXPECT_FALSE(Pad().Button_Right->Hold);
}

TEST_F(JoystickButtonTest, SlidingFingerReleasesOneAndPressesTheNextInTheSameFrame) {
    Phone();
    TouchDown(1, Pad().Button_Left);
    Frames(2);
    const kl::Vec2 right = CentreOf(Pad().Button_Right);
    // The same finger goes from (50, 50) to (150, 50). The squares meet at x = 100 and include
    // their left edge but not their right, so no point hits both.
    Queue([right](kl::Input& in) { in.TouchMove(1, right); });
    Frames(1);
    EXPECT_FALSE(Pad().Button_Left->Hold);
    EXPECT_TRUE(Pad().Button_Right->Pressed);
    EXPECT_TRUE(Pad().Button_Right->Hold);
}

TEST_F(JoystickButtonTest, OffThePhoneTheMouseHoldsOnlyWithItsButtonDown) {
    JoystickButton* c = Pad().ButtonC;
    MouseAt(CentreOf(c), false);
    Frames(1);
    EXPECT_FALSE(c->Hold) << "hovering is not holding";
    MouseAt(CentreOf(c), true);
    Frames(1);
    EXPECT_TRUE(c->Pressed);
    EXPECT_TRUE(c->Hold);
    EXPECT_TRUE(Log().Contains("ButtonC- Pressed"));
    Frames(1);
    EXPECT_TRUE(HoldOnly(c));
    MouseAt(CentreOf(c), false);
    Frames(1);
    EXPECT_FALSE(c->Hold);
}

TEST_F(JoystickButtonTest, OffThePhoneTouchesAreIgnored) {
    TouchDown(1, Pad().ButtonA);
    Frames(1);
    EXPECT_FALSE(Pad().ButtonA->Hold);
}

TEST_F(JoystickButtonTest, ButtonUnderTheScreenCornerIsNotHeldByAMouseElsewhere) {
    // The fake layout puts Button_Left over the bottom-left corner (0, 0).
    MouseAt({600.0f, 400.0f}, true);
    // The five squares lie below y = 100, so a hold here could come only from a position other
    // than the mouse's.
    Frames(2);
    EXPECT_FALSE(Pad().Button_Left->Hold);
    EXPECT_FALSE(Pad().Button_Left->Pressed);
}

TEST_F(JoystickButtonTest, HeldButtonShowsAtNinetyPercentUntilTheFirstFrameWithoutAPointer) {
    Phone();
    JoystickButton* b = Pad().ButtonB;
    EXPECT_FLOAT_EQ(ShapeScale(b), 1.0f);
    TouchDown(1, b);
    Frames(1);
    EXPECT_EQ(b->ButtonShape->LocalScale(), (kl::Vec3{0.9f, 0.9f, 0.9f}));
    EXPECT_FLOAT_EQ(ShapeScale(Pad().ButtonC), 1.0f);
    Queue([](kl::Input& in) { in.TouchUp(1); });
    Frames(2);
    EXPECT_EQ(b->ButtonShape->LocalScale(), (kl::Vec3{1.0f, 1.0f, 1.0f}));
}

TEST_F(JoystickButtonTest, HiddenPadHoldsNothing) {
    Phone();
    TouchDown(1, Pad().ButtonA);
    Frames(1);
    ASSERT_TRUE(Pad().ButtonA->Hold);
    Control().PauseGame();  // hides the in-match display and the pad with it
    // No frame runs between the pause and these checks, and the finger is still down: hiding the
    // pad must itself clear the flag and restore the scale.
    EXPECT_FALSE(Pad().ButtonA->Hold);
    EXPECT_FLOAT_EQ(ShapeScale(Pad().ButtonA), 1.0f);
}

}  // namespace
