/*
 * Drives keys, gamepads and on-screen buttons through a real match scene with two human sides and
 * checks that each source moves the side it belongs to. A test queues changes to the engine's
 * input, runs a frame so that the fixture's event pump applies them, and then reads the movement,
 * shot or pause state. Changes have to be queued before the frame that should see them, because
 * the pump empties the queue at the frame's start. The last test starts a match with one human
 * instead and expects no visible second pad.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/PlayFixture.h"
#include "gameplay/SecondJoystick.h"
#include "platform/core/Object.h"
#include "platform/widgets/CanvasWalker.h"
#include "profile/GameSettings.h"

namespace {

using Brivo::Kickline::Catalog::GameSettings;
using Brivo::Kickline::UI::SecondJoystick;
using kl::PadButton;

/// Both sides steered by people on this device.
class TwoPlayers : public PlayFixture {
protected:
    void SetUp() override {
        // The fixture's default for side 2 is -1, so the second 1 is what hands that side to a
        // person. StartPlay also installs the event pump, without which queued input would never
        // be applied.
        StartPlay(7, 1, 1);
        Seconds(0.5);  // both stand on the ground
    }
    void PadButtonDown(int slot, PadButton b) {
        // Connecting the pad in the same action as the press spares each test a separate connect
        // step. Slots count from 0, like the side indices.
        Queue([slot, b](kl::Input& in) {
            in.SetPadConnected(slot, true);
            in.SetPadButton(slot, b, true);
        });
    }
    void Stick(int slot, float x) {
        Queue([slot, x](kl::Input& in) {
            in.SetPadConnected(slot, true);
            in.SetPadStickX(slot, x);
        });
    }
    // Reads the result of steering rather than the raw input: -1 runs left, 1 runs right and 0
    // stands still.
    float Run(int side) { return Side(side).MyPlayerPhys->m_MovementInput.x; }
};

using Press = std::function<void(kl::Input&)>;

// The parameter tables are built outside any fixture, so these helpers return an action for a test
// to queue later, where the fixture's KeyDown queues at once.
Press Key(int key) {
    return [key](kl::Input& in) { in.SetKey(key, true); };
}
Press Button(int slot, PadButton b) {
    return [slot, b](kl::Input& in) {
        in.SetPadConnected(slot, true);
        in.SetPadButton(slot, b, true);
    };
}
Press StickAt(int slot, float x) {
    return [slot, x](kl::Input& in) {
        in.SetPadConnected(slot, true);
        in.SetPadStickX(slot, x);
    };
}
// Applies both presses within one action, so the frame that follows sees them down together.
Press Both(Press a, Press b) {
    return [a, b](kl::Input& in) {
        a(in);
        b(in);
    };
}

// Both sides' runs are listed in each row, so a source that also moved the other character would
// fail its row.
struct Mapping {
    const char* name;
    Press press;
    float side1Run;
    float side2Run;
};

class InputMapping : public TwoPlayers, public ::testing::WithParamInterface<Mapping> {};

// Each source steers its own character and never the other one.
TEST_P(InputMapping, EachSourceSteersItsOwnCharacter) {
    Queue(GetParam().press);
    Frames(1);
    EXPECT_EQ(Run(0), GetParam().side1Run) << GetParam().name;
    EXPECT_EQ(Run(1), GetParam().side2Run) << GetParam().name;
}

// The two stick rows bracket the dead zone: 0.3 must give no run, while -0.8 must give the full
// -1, not a proportional run. In the last row right is pressed before left in the same frame and
// left is expected to win.
INSTANTIATE_TEST_SUITE_P(
    Sources, InputMapping,
    ::testing::Values(Mapping{"first keys left", Key(SDLK_LEFT), -1.0f, 0.0f},
                      Mapping{"first keys right", Key(SDLK_RIGHT), 1.0f, 0.0f},
                      Mapping{"second keys left", Key(SDLK_q), 0.0f, -1.0f},
                      Mapping{"second keys right", Key(SDLK_w), 0.0f, 1.0f},
                      Mapping{"both key sets at once", Both(Key(SDLK_RIGHT), Key(SDLK_q)), 1.0f,
                              -1.0f},
                      Mapping{"first pad dpad", Button(0, PadButton::DpadLeft), -1.0f, 0.0f},
                      Mapping{"second pad dpad", Button(1, PadButton::DpadRight), 0.0f, 1.0f},
                      Mapping{"second pad stick", StickAt(1, -0.8f), 0.0f, -1.0f},
                      Mapping{"a stick barely touched", StickAt(0, 0.3f), 0.0f, 0.0f},
                      Mapping{"left before right on one pad",
                              Both(Button(0, PadButton::DpadRight), Button(0, PadButton::DpadLeft)),
                              -1.0f, 0.0f}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "first keys left" becomes
        // "first_keys_left".
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// The side doubles as the pad slot, so pad 0 must shoot for side 0 and pad 1 for side 1.
struct PadShot {
    int side;
    PadButton button;
    int shotType;
};

class PadShots : public TwoPlayers, public ::testing::WithParamInterface<PadShot> {};

// B shoots low and fast, X high; the second pad gives side 2 both kinds too.
TEST_P(PadShots, ButtonsShootWithTheirKind) {
    const PadShot& c = GetParam();
    Player& p = Side(c.side);
    // Starts from the opposite kind, so the later check cannot pass on a leftover value: a row
    // that expects 1 begins with 0.
    Side(c.side).m_ShotType = 1 - c.shotType;
    const kl::Vec3 at = p.GetObject().Position();
    // The offset follows the attack direction, which puts the ball ahead of either side's player.
    // With its physics off it does not fall or roll during the frame.
    HoldBallAt({at.x + 4.0f * static_cast<float>(p.m_AttackDir), at.y + 4.0f, 0.0f});
    PadButtonDown(c.side, c.button);
    Frames(1);
    EXPECT_TRUE(p.m_IsShooting);
    EXPECT_EQ(p.m_ShotType, c.shotType);
    EXPECT_FALSE(Side(1 - c.side).m_IsShooting);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PadShots,
                         ::testing::Values(PadShot{0, PadButton::B, 0}, PadShot{0, PadButton::X, 1},
                                           PadShot{1, PadButton::B, 0},
                                           PadShot{1, PadButton::Y, 1}));

TEST_F(TwoPlayers, PadAJumpsOncePerPress) {
    PadButtonDown(1, PadButton::A);
    Frames(1);
    EXPECT_GT(BodyOf(Side(1)).Velocity().y, 0.0f);
    // No release is queued, so a jump repeated while the button is held would show up as vertical
    // speed beyond the 0.5 tolerance.
    Seconds(1.5);  // held down all along, landed again
    EXPECT_NEAR(BodyOf(Side(1)).Velocity().y, 0.0f, 0.5f) << "a held button jumps once";
}

TEST_F(TwoPlayers, RemappedKeysSteerAndTheOldOnesNoLonger) {
    game->Settings().Bind(GameSettings::Key1::Left, SDLK_a);
    game->Settings().Bind(GameSettings::Key2::Right, SDLK_LEFT);  // taken from set 1
    KeyDown(SDLK_a);
    Frames(1);
    EXPECT_EQ(Run(0), -1.0f);
    // Both changes reach the input before the same frame. Were A still down, side 1 would keep
    // running left and the 0 expected below would say nothing about the arrow key.
    KeyUp(SDLK_a);
    KeyDown(SDLK_LEFT);
    Frames(1);
    EXPECT_EQ(Run(0), 0.0f);
    EXPECT_EQ(Run(1), 1.0f);
}

TEST_F(TwoPlayers, StartOnEitherPadPausesAndResumes) {
    PadButtonDown(1, PadButton::Start);
    Frames(1);
    EXPECT_TRUE(Control().Pause);
    // Pad 1's button is released as pad 0's goes down, so the resume has to come from the other
    // pad's press.
    Queue([](kl::Input& in) {
        in.SetPadButton(1, PadButton::Start, false);
        in.SetPadButton(0, PadButton::Start, true);
    });
    // The button stays down for both frames. A Start that toggled on every frame would resume in
    // the first and pause again in the second.
    Frames(2);
    EXPECT_FALSE(Control().Pause);
}

/// The pads of both sides as a phone shows them, at three screen shapes.
class MirroredPad : public TwoPlayers, public ::testing::WithParamInterface<kl::Vec2> {};

TEST_P(MirroredPad, EachPadKeepsToItsHalfAndSteersItsSide) {
    const kl::Vec2 screen = GetParam();
    auto* second = SecondJoystick::m_Second.Get();
    ASSERT_NE(second, nullptr) << "two people: the second pad is shown";
    const auto buttons = [](const Joystick& pad) {
        return std::vector<JoystickButton*>{pad.Button_Left, pad.Button_Right, pad.ButtonA,
                                            pad.ButtonB, pad.ButtonC};
    };
    // Collects the rectangles of both pads, so each button is compared with all those before it,
    // whichever pad they are on.
    std::vector<kl::Rect> seen;
    for (const Joystick* pad :
         {static_cast<const Joystick*>(&Pad()), static_cast<const Joystick*>(second)}) {
        const bool right = pad == second;
        for (const JoystickButton* b : buttons(*pad)) {
            const auto node = kl::CanvasWalker::Locate(b->GetObject(), screen);
            ASSERT_TRUE(node.has_value());
            const kl::Rect r = node->screenRect;
            const std::string name = (right ? "side 2 " : "side 1 ") + b->GetObject().Name();
            // On a 1024 wide screen side 1 must stay within 0 to 512 and side 2 within 512 to
            // 1024.
            EXPECT_GE(r.x, right ? screen.x / 2.0f : 0.0f) << name;
            EXPECT_LE(r.x + r.width, right ? screen.x : screen.x / 2.0f) << name;
            // Only the horizontal spans are compared, so buttons stacked one above the other would
            // fail too. Edges that merely touch pass, as the comparisons are strict.
            for (const kl::Rect& other : seen)
                EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width)
                    << name << " overlaps another button";
            seen.push_back(r);
        }
    }

    // A finger on the second pad's left arrow runs side 2 left, and only side 2.
    JoystickButton* left = second->Button_Left;
    // Every button of the second pad gets the same test, which reports the left arrow for x above
    // 5000. That is beyond the widest screen used here, so the press at 6000 does not depend on
    // the real layout.
    for (JoystickButton* b : buttons(*second))
        b->m_HitTest = [left](kl::Scene&, kl::Vec2 p) {
            return p.x > 5000.0f ? std::vector<kl::Object*>{&left->GetObject()}
                                 : std::vector<kl::Object*>{};
        };
    MouseAt({6000.0f, 10.0f}, true);
    Frames(1);
    EXPECT_EQ(Run(1), -1.0f);
    EXPECT_EQ(Run(0), 0.0f);
}

// The shapes are 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, MirroredPad,
                         ::testing::Values(kl::Vec2{1024.0f, 768.0f}, kl::Vec2{1920.0f, 1080.0f},
                                           kl::Vec2{2400.0f, 1080.0f}));

TEST(OnePlayer, TheSecondPadStaysHidden) {
    // A test fixture is abstract until TestBody is defined, and the using lines make its protected
    // helpers callable from outside. The object is made by hand, so gtest does not run SetUp on
    // it.
    struct Fixture : PlayFixture {
        void TestBody() override {}
        using PlayFixture::Frames;
        using PlayFixture::StartPlay;
    } f;
    f.StartPlay(7, 1, 0);
    f.Frames(2);
    const SecondJoystick* second = SecondJoystick::m_Second.Get();
    // Either outcome counts as hidden: no second pad registered at all, or one that is inactive in
    // the hierarchy.
    EXPECT_TRUE(second == nullptr || !second->GetObject().ActiveInHierarchy());
}

}  // namespace
