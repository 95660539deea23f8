/*
 * Plays scripts of keys, touches and mouse presses into a running match and checks that the
 * character of side 0 reacts. One driver lives for the whole test, so something pressed in one
 * script stays pressed until a later script releases it. Results are read from the character's
 * position or its movement input.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AutomationDriver.h"
#include "app/Script.h"
#include "gameplay/PlayFixture.h"

namespace {

using Brivo::Kickline::App::AutomationDriver;
using Brivo::Kickline::App::ParseScript;

/// The automation commands reach the person's character through the same input the game reads.
class AutomationInputTest : public PlayFixture {
protected:
    void SetUp() override {
        StartMatch(7, 1, -1);
        HoldBallAt({0.0f, 40.0f, 0.0f});
        // Needs the game that StartMatch sets up, so it has to come after it.
        driver = std::make_unique<AutomationDriver>(*game, AutomationDriver::Hooks{});
    }
    void Run(const std::string& script) {
        std::string error;
        ASSERT_EQ(driver->Run(ParseScript(script, "test.txt"), error), 0) << error;
    }
    float X() { return Side(0).GetObject().Position().x; }

    std::unique_ptr<AutomationDriver> driver;
};

TEST_F(AutomationInputTest, KeysRunAndJump) {
    Run("wait 0.3\n");
    // Read after the first wait, so movement from before the key press is not counted.
    const float start = X();
    Run("key down Right\nwait 0.5\nkey up Right\nframes 1\n");
    EXPECT_GT(X(), start + 10.0f);
    // The height is sampled 5 frames after the tap, while the character is still in the air.
    Run("wait 0.5\nkey tap B\nframes 5\n");
    EXPECT_GT(Side(0).GetObject().Position().y, 4.0f) << "B jumped";
    Run("wait 1\nkey down Left\nwait 0.5\n");
    EXPECT_LT(Side(0).MyPlayerPhys->m_MovementInput.x, 0.0f);
}

TEST_F(AutomationInputTest, TouchesAndTheMouseDriveThePad) {
    FakePadLayout();
    // The platform decides which pointer works the pad: fingers on Android, the mouse on Other. It
    // is switched back below after the finger has been lifted.
    Device().platform = kl::PlatformKind::Android;
    Run("wait 0.3\n");
    const float start = X();
    Run("touch down 1 50 50\nwait 0.5\n");  // on Button_Left
    EXPECT_LT(X(), start - 10.0f);
    // The finger is named by its id alone, and the frames after it give the game time to see the
    // release.
    Run("touch up 1\nframes 2\n");
    EXPECT_EQ(Side(0).MyPlayerPhys->m_MovementInput.x, 0.0f);

    Device().platform = kl::PlatformKind::Other;
    Run("mouse down 150 50\nwait 0.2\n");  // on Button_Right
    EXPECT_EQ(Side(0).MyPlayerPhys->m_MovementInput.x, 1.0f);
    Run("mouse up 150 50\nframes 2\n");
    EXPECT_EQ(Side(0).MyPlayerPhys->m_MovementInput.x, 0.0f);
}

}  // namespace
