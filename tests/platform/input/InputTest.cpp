#include "platform/input/Input.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kl::test {
namespace {

/// One kind of press as the input sees it: how it goes down and up, and what a reader asks.
struct PressKind {
    std::string name;
    std::function<void(Input&)> down;
    std::function<void(Input&)> up;
    std::function<bool(const Input&)> held;
    std::function<bool(const Input&)> pressed;
    std::function<bool(const Input&)> released;  // null: nothing asks for it
    /// A lifted touch stays in the list, as Ended, for the frame it lifted in.
    bool listedInItsLastFrame = false;
};

std::vector<PressKind> Kinds() {
    const auto touch = [](const Input& in) -> const Touch* {
        return in.Touches().empty() ? nullptr : &in.Touches().front();
    };
    return {
        {"key", [](Input& in) { in.SetKey(SDLK_ESCAPE, true); },
         [](Input& in) { in.SetKey(SDLK_ESCAPE, false); },
         [](const Input& in) { return in.GetKey(SDLK_ESCAPE); },
         [](const Input& in) { return in.GetKeyDown(SDLK_ESCAPE); },
         [](const Input& in) { return in.GetKeyUp(SDLK_ESCAPE); }},
        {"mouse button", [](Input& in) { in.SetMouseButton(true); },
         [](Input& in) { in.SetMouseButton(false); },
         [](const Input& in) { return in.GetMouseButton(); },
         [](const Input& in) { return in.GetMouseButtonDown(); },
         [](const Input& in) { return in.GetMouseButtonUp(); }},
        {"touch",
         [](Input& in) {
             in.TouchDown(3, {10.0f, 20.0f});
         },
         [](Input& in) { in.TouchUp(3); },
         [touch](const Input& in) { return touch(in) != nullptr; },
         [touch](const Input& in) { return touch(in) && touch(in)->began; },
         [touch](const Input& in) { return touch(in) && touch(in)->phase == TouchPhase::Ended; },
         true},
        {"controller button",
         [](Input& in) {
             in.SetPadConnected(0, true);
             in.SetPadButton(0, PadButton::DpadLeft, true);
         },
         [](Input& in) { in.SetPadButton(0, PadButton::DpadLeft, false); },
         [](const Input& in) { return in.GetPadButton(0, PadButton::DpadLeft); },
         [](const Input& in) { return in.GetPadButtonDown(0, PadButton::DpadLeft); }, nullptr},
    };
}

// A press taken by one reader (a goal replay's skip) reaches no other: not pressed, and a pointer
// that just went down is gone, so its release is none. What was held before stays held; a key or
// button pressed now stays held too, so a person who keeps it down steers with it afterwards.
TEST(InputDropPresses, APressTakenIsSeenByNothingElseWhatIsHeldStays) {
    const struct {
        const char* kind;
        bool pressKeptHeld;
    } cases[] = {
        {"key", true}, {"mouse button", false}, {"touch", false}, {"controller button", true}};
    for (const PressKind& k : Kinds()) {
        const auto c = std::find_if(std::begin(cases), std::end(cases),
                                    [&k](const auto& e) { return k.name == e.kind; });
        ASSERT_NE(c, std::end(cases)) << k.name;
        Input held;
        held.NewFrame();
        k.down(held);
        held.NewFrame();
        held.DropPresses();
        EXPECT_TRUE(k.held(held)) << k.name << ": held from an earlier frame";

        Input in;
        in.NewFrame();
        k.down(in);
        ASSERT_TRUE(k.pressed(in)) << k.name;
        in.DropPresses();
        EXPECT_FALSE(k.pressed(in)) << k.name;
        EXPECT_TRUE(in.Menu().commands.empty()) << k.name;
        EXPECT_EQ(k.held(in), c->pressKeptHeld) << k.name;
        in.NewFrame();
        k.up(in);
        if (k.released && !c->pressKeptHeld) {
            EXPECT_FALSE(k.released(in))
                << k.name << ": letting go of a dropped pointer is no release";
        }
    }
}

// A laptop's key or a touchpad's tap goes down and up between two frames: that frame sees a
// press, a release and a hold, so a menu turns and a move runs for that frame; the next
// frame sees nothing.
TEST(InputSameFrame, APressReleasedWithinItsFrameIsDownUpAndHeldForThatFrame) {
    for (const PressKind& k : Kinds()) {
        Input in;
        in.NewFrame();
        k.down(in);
        k.up(in);
        EXPECT_TRUE(k.pressed(in)) << k.name;
        if (k.released) {
            EXPECT_TRUE(k.released(in)) << k.name;
        }
        EXPECT_TRUE(k.held(in)) << k.name << ": held for the frame it was pressed in";
        in.NewFrame();
        EXPECT_FALSE(k.pressed(in)) << k.name;
        EXPECT_FALSE(k.held(in)) << k.name << ": gone the frame after";
    }
}

// The usual press over frames keeps its meaning: held while down, no longer held in the frame
// it is let go in.
TEST(InputSameFrame, APressOverTwoFramesIsHeldUntilTheFrameItIsLetGo) {
    for (const PressKind& k : Kinds()) {
        Input in;
        in.NewFrame();
        k.down(in);
        in.NewFrame();
        EXPECT_TRUE(k.held(in)) << k.name;
        EXPECT_FALSE(k.pressed(in)) << k.name << ": pressed only in its first frame";
        k.up(in);
        if (k.released) {
            EXPECT_TRUE(k.released(in)) << k.name;
        }
        EXPECT_EQ(k.held(in), k.listedInItsLastFrame) << k.name;
    }
}

TEST(InputSameFrame, AKeyTappedWithinAFrameGivesOneMenuCommand) {
    Input in;
    in.NewFrame();
    in.SetKey(SDLK_ESCAPE, true);
    in.SetKey(SDLK_ESCAPE, false);
    ASSERT_EQ(in.Menu().commands.size(), 1u);
    EXPECT_EQ(in.Menu().commands.front().action, MenuAction::Back);
    in.NewFrame();
    EXPECT_TRUE(in.Menu().commands.empty());
}

TEST(InputSameFrame, FocusLostInTheFrameDropsATappedPress) {
    Input in;
    in.NewFrame();
    in.SetKey(SDLK_RIGHT, true);
    in.SetKey(SDLK_RIGHT, false);
    in.SetMouseButton(true);
    in.SetMouseButton(false);
    in.LoseFocus();
    EXPECT_FALSE(in.GetKey(SDLK_RIGHT));
    EXPECT_FALSE(in.GetMouseButton());
}

}  // namespace
}  // namespace kl::test
