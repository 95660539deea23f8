#pragma once

#include <vector>

namespace kl {

/// What a key or a controller button asks of a menu. Directions move the focus, Next and
/// Previous walk it in reading order (Tab, Shift+Tab), Press presses the focused control, Back
/// leaves the screen, Pause pauses or resumes a match.
enum class MenuAction { Up, Down, Left, Right, Next, Previous, Press, Back, Pause };

/// Where a command came from: in a match a controller's B is a shot, Escape is not.
enum class MenuSource { Keyboard, Pad };

struct MenuCommand {
    MenuAction action = MenuAction::Press;
    MenuSource source = MenuSource::Keyboard;
    /// The controller's slot for a command from a pad, else -1.
    int pad = -1;
    /// It came while the focus was hidden (a click or a touch was the last input): a move or a
    /// press then only shows where the focus is, so nobody presses a control they cannot see.
    bool showsFocusOnly = false;

    /// Moves or presses the focus (everything but Back and Pause).
    bool UsesFocus() const { return action != MenuAction::Back && action != MenuAction::Pause; }
    friend bool operator==(const MenuCommand&, const MenuCommand&) = default;
};

/// The menus' view of the input, written by Input as keys and buttons arrive and read by the
/// screen registry: this frame's commands in the order they came, and whether the focus shows
/// (keys or a controller moved or pressed it since the last click or touch).
struct MenuInput {
    std::vector<MenuCommand> commands;
    bool focusShown = false;
};

}  // namespace kl
