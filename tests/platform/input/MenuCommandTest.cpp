/*
 * Checks how presses turn into the list of menu commands that a frame offers through
 * Input::Menu(). Two tables put one key or one pad button through a fresh Input and compare the
 * action, source and pad of the single command that results. The plain tests then cover repeats,
 * order, the hidden focus, a stick held over and a tap inside one poll. Commands gather until
 * NewFrame or LoseFocus empties the list, so a test that makes several presses in one frame reads
 * the whole list or its last entry.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/SdlEventPump.h"

namespace kl::test {
namespace {

// Reduces the frame's commands to their actions so that a test can compare a whole sequence in
// order. Source, pad and showsFocusOnly are lost here and have to be checked on the commands
// themselves.
std::vector<MenuAction> Actions(const Input& in) {
    std::vector<MenuAction> out;
    for (const MenuCommand& c : in.Menu().commands)
        out.push_back(c.action);
    return out;
}

struct KeyCase {
    const char* name;
    SDL_Keycode key;
    bool shift;
    // No value means that the key must give no command at all, not a command with some neutral
    // action.
    std::optional<MenuAction> action;
};

class KeyCommand : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyCommand, IsTheMenusMeaningOfTheKey) {
    const KeyCase& c = GetParam();
    Input in;
    // Shift goes down first and must add no command of its own: the ShiftTab row still expects
    // exactly one, Previous.
    if (c.shift) in.SetKey(SDLK_LSHIFT, true);
    in.SetKey(c.key, true);
    if (!c.action) {
        EXPECT_TRUE(in.Menu().commands.empty());
        return;
    }
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(in.Menu().commands.size(), 1u);
    const MenuCommand& command = in.Menu().commands.front();
    EXPECT_EQ(command.action, *c.action);
    EXPECT_EQ(command.source, MenuSource::Keyboard);
    // Slots count from 0, so -1 marks a command that came from no pad.
    EXPECT_EQ(command.pad, -1);
}

// The lambda at the end names each instance after its row, and GoogleTest needs those names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCommand,
    ::testing::Values(KeyCase{"Up", SDLK_UP, false, MenuAction::Up},
                      KeyCase{"Down", SDLK_DOWN, false, MenuAction::Down},
                      KeyCase{"Left", SDLK_LEFT, false, MenuAction::Left},
                      KeyCase{"Right", SDLK_RIGHT, false, MenuAction::Right},
                      KeyCase{"Tab", SDLK_TAB, false, MenuAction::Next},
                      KeyCase{"ShiftTab", SDLK_TAB, true, MenuAction::Previous},
                      KeyCase{"Enter", SDLK_RETURN, false, MenuAction::Press},
                      KeyCase{"KeypadEnter", SDLK_KP_ENTER, false, MenuAction::Press},
                      KeyCase{"Space", SDLK_SPACE, false, MenuAction::Press},
                      KeyCase{"Escape", SDLK_ESCAPE, false, MenuAction::Back},
                      KeyCase{"PhoneBack", SDLK_AC_BACK, false, MenuAction::Back},
                      KeyCase{"PauseKey", SDLK_PAUSE, false, MenuAction::Pause},
                      // The match's keys mean nothing to a menu.
                      KeyCase{"Jump", SDLK_b, false, std::nullopt},
                      KeyCase{"ShotLow", SDLK_m, false, std::nullopt},
                      KeyCase{"SecondSetLeft", SDLK_q, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct PadCase {
    const char* name;
    PadButton button;
    std::optional<MenuAction> action;
};

class PadCommand : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadCommand, IsTheMenusMeaningOfTheButton) {
    const PadCase& c = GetParam();
    Input in;
    // Slot 1 instead of 0, so that a command which merely kept a zero for its pad would fail the
    // check below.
    in.SetPadConnected(1, true);
    in.SetPadButton(1, c.button, true);
    if (!c.action) {
        EXPECT_TRUE(in.Menu().commands.empty());
        return;
    }
    ASSERT_EQ(in.Menu().commands.size(), 1u);
    const MenuCommand& command = in.Menu().commands.front();
    EXPECT_EQ(command.action, *c.action);
    EXPECT_EQ(command.source, MenuSource::Pad);
    EXPECT_EQ(command.pad, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PadCommand,
    ::testing::Values(PadCase{"DpadUp", PadButton::DpadUp, MenuAction::Up},
                      PadCase{"DpadDown", PadButton::DpadDown, MenuAction::Down},
                      PadCase{"DpadLeft", PadButton::DpadLeft, MenuAction::Left},
                      PadCase{"DpadRight", PadButton::DpadRight, MenuAction::Right},
                      PadCase{"A", PadButton::A, MenuAction::Press},
                      PadCase{"B", PadButton::B, MenuAction::Back},
                      PadCase{"Back", PadButton::Back, MenuAction::Back},
                      PadCase{"Start", PadButton::Start, MenuAction::Pause},
                      PadCase{"X", PadButton::X, std::nullopt},
                      PadCase{"Y", PadButton::Y, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuCommandTest, OnlyANewPressGivesACommandAndANewFrameForgetsThem) {
    Input in;
    in.SetKey(SDLK_DOWN, true);
    in.SetKey(SDLK_DOWN, true);  // still held
    EXPECT_EQ(Actions(in), std::vector<MenuAction>{MenuAction::Down});
    in.NewFrame();
    EXPECT_TRUE(in.Menu().commands.empty());
    // The release adds no command: the list expected below starts with Press, from Return.
    in.SetKey(SDLK_DOWN, false);
    in.SetKey(SDLK_RETURN, true);
    in.SetKey(SDLK_TAB, true);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(Actions(in), (std::vector<MenuAction>{MenuAction::Press, MenuAction::Next}))
        << "in the order they came";
    in.LoseFocus();
    EXPECT_TRUE(in.Menu().commands.empty()) << "focus lost: nothing of the frame is kept";
}

TEST(MenuCommandTest, AClickOrATouchHidesTheFocusAndTheNextMoveOnlyShowsIt) {
    Input in;
    EXPECT_FALSE(in.Menu().focusShown) << "nobody has used a key yet";
    in.SetKey(SDLK_ESCAPE, true);
    EXPECT_FALSE(in.Menu().focusShown) << "Back moves no focus";
    // Back is carried out even while the focus is hidden, since it needs no focused item.
    EXPECT_FALSE(in.Menu().commands.back().showsFocusOnly);
    in.SetKey(SDLK_DOWN, true);
    // The command tells of the state before the press and focusShown of the state after it: this
    // Down found the focus hidden, so it is used up on showing it.
    EXPECT_TRUE(in.Menu().commands.back().showsFocusOnly);
    EXPECT_TRUE(in.Menu().focusShown);
    in.SetKey(SDLK_RETURN, true);
    EXPECT_FALSE(in.Menu().commands.back().showsFocusOnly) << "shown now: Enter presses";

    // Shows the focus with Tab, lets the given pointer act, then presses A on a pad. True means
    // that the pointer hid the focus and that A, normally a Press, merely brought it back. The
    // parameter is a plain function pointer, so the lambdas passed in can't capture anything.
    const auto hiddenBy = [](void (*pointer)(Input&)) {
        Input in;
        in.SetKey(SDLK_TAB, true);
        in.NewFrame();
        pointer(in);
        const bool hidden = !in.Menu().focusShown;
        in.SetPadConnected(0, true);
        in.SetPadButton(0, PadButton::A, true);
        return hidden && in.Menu().commands.back().showsFocusOnly;
    };
    EXPECT_TRUE(hiddenBy([](Input& in) { in.SetMouseButton(true); })) << "a click";
    EXPECT_TRUE(hiddenBy([](Input& in) { in.TouchDown(3, {10.0f, 10.0f}); })) << "a touch";
}

TEST(MenuCommandTest, AStickPushedOverMovesOnceUntilItComesBack) {
    Input in;
    in.SetPadConnected(0, true);
    // Five readings give one Right. The dip to 0.5 is not far enough back to count as a return, so
    // the 0.9 after it is still the same push.
    for (const float x : {0.2f, 0.7f, 0.9f, 0.5f, 0.9f})
        in.SetPadStickX(0, x);
    EXPECT_EQ(Actions(in), std::vector<MenuAction>{MenuAction::Right})
        << "held over, even wobbling past the rest zone's edge: one move";
    // 0.1 does count as a return, so -0.8 is a new push and gives Left. X then stays at -0.8 while
    // Y goes up, back to rest and down, which shows that each axis keeps its own state. Positive Y
    // is Up.
    in.SetPadStickX(0, 0.1f);
    in.SetPadStickX(0, -0.8f);
    in.SetPadStickY(0, 0.8f);
    in.SetPadStickY(0, 0.0f);
    in.SetPadStickY(0, -0.8f);
    EXPECT_EQ(Actions(in), (std::vector<MenuAction>{MenuAction::Right, MenuAction::Left,
                                                    MenuAction::Up, MenuAction::Down}));
    EXPECT_EQ(in.Menu().commands.back().pad, 0);
}

TEST(MenuCommandTest, AKeyPressedAndReleasedWithinOneFrameStillCounts) {
    // A quick tap: SDL delivers the key's down and up in the same poll.
    SdlEventPump pump({}, false);
    Input in;
    // Events go straight to Handle, so SDL's queue isn't needed. The zeroed event leaves the
    // repeat field at 0, which makes the down a real press.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_RETURN;
        pump.Handle(e, in);
    }
    EXPECT_TRUE(in.GetKey(SDLK_RETURN)) << "held for the frame it was pressed in";
    EXPECT_EQ(Actions(in), std::vector<MenuAction>{MenuAction::Press});
}

}  // namespace
}  // namespace kl::test
