/*
 * Checks how Input tracks game pads by slot: presses that show for one frame, buttons held until
 * release, stick clamping, and what focus loss or unplugging clears. The tests feed state through
 * the setters and move time forward only with NewFrame, so everything between two such calls
 * belongs to one frame.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace kl::test {
namespace {

TEST(InputPadTest, AButtonIsPressedInTheFrameItGoesDownAndHeldUntilUp) {
    Input in;
    in.SetPadConnected(1, true);
    in.SetPadButton(1, PadButton::A, true);
    EXPECT_TRUE(in.GetPadButtonDown(1, PadButton::A));
    EXPECT_TRUE(in.GetPadButton(1, PadButton::A));
    EXPECT_FALSE(in.GetPadButton(0, PadButton::A)) << "the other slot is its own pad";
    in.NewFrame();
    in.SetPadButton(1, PadButton::A, true);  // still down: no second press
    EXPECT_FALSE(in.GetPadButtonDown(1, PadButton::A));
    EXPECT_TRUE(in.GetPadButton(1, PadButton::A));
    in.SetPadButton(1, PadButton::A, false);
    EXPECT_FALSE(in.GetPadButton(1, PadButton::A));
}

TEST(InputPadTest, LosingFocusLetsGoButKeepsThePadsUnplugDropsEverything) {
    Input in;
    in.SetPadConnected(0, true);
    in.SetPadButton(0, PadButton::DpadLeft, true);
    in.SetPadStickX(0, -2.0f);
    EXPECT_EQ(in.PadStickX(0), -1.0f) << "clamped";
    in.LoseFocus();
    EXPECT_TRUE(in.PadConnected(0));
    EXPECT_FALSE(in.GetPadButton(0, PadButton::DpadLeft));
    EXPECT_EQ(in.PadStickX(0), 0.0f);

    // Pressed again because focus loss has already let go of everything; the unplug needs
    // something to drop.
    in.SetPadButton(0, PadButton::B, true);
    in.SetPadConnected(0, false);
    EXPECT_FALSE(in.PadConnected(0));
    EXPECT_FALSE(in.GetPadButton(0, PadButton::B));
}

TEST(InputPadTest, SlotsOutsideTheTwoAreHarmless) {
    Input in;
    // One below the range, the first slot past it and one further out; writes must be ignored and
    // reads give neutral values.
    for (const int slot : {-1, Input::kPadSlots, 7}) {
        in.SetPadConnected(slot, true);
        in.SetPadButton(slot, PadButton::Start, true);
        in.SetPadStickX(slot, 1.0f);
        EXPECT_FALSE(in.PadConnected(slot));
        EXPECT_FALSE(in.GetPadButton(slot, PadButton::Start));
        EXPECT_EQ(in.PadStickX(slot), 0.0f);
    }
}

}  // namespace
}  // namespace kl::test
