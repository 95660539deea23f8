#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/input/MenuCommand.h"

namespace kl {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
    /// It went down in this frame. A tap that lands and lifts within one frame is Ended and
    /// began both: a press and its release.
    bool began = false;
};

/// Buttons of a game controller, laid out as SDL's game controller API names them (A at the
/// bottom of the four face buttons).
enum class PadButton { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };

/// Input state of the current frame: keys held and pressed, the mouse position and primary
/// button, the touches in the order they began, and what the keys and controller buttons mean
/// to a menu (Menu()). Written by the event pump (SDL or the automation driver) before the
/// frame; read by components during it.
/// Keys are SDL keycodes (SDLK_LEFT, SDLK_b, ...).
/// A press released within the frame it came in (a laptop's or a remote desktop's key, a
/// touchpad's tap) is a press: it is down and up in that frame, and held for that frame too.
class Input {
public:
    /// Starts a frame: forgets this-frame presses and releases and drops ended touches.
    void NewFrame();

    void SetKey(std::int32_t key, bool down);
    /// Held now, or pressed in this frame.
    bool GetKey(std::int32_t key) const { return m_Held.count(key) > 0 || GetKeyDown(key); }
    bool GetKeyDown(std::int32_t key) const { return m_Pressed.count(key) > 0; }
    bool GetKeyUp(std::int32_t key) const { return m_Released.count(key) > 0; }
    /// Some key went down this frame.
    bool AnyKeyDown() const { return !m_Pressed.empty(); }
    /// Every key that went down in this frame.
    const std::set<std::int32_t>& KeysDown() const { return m_Pressed; }

    void SetMousePosition(Vec2 position) { m_Mouse = position; }
    Vec2 MousePosition() const { return m_Mouse; }
    /// A press hides the menus' focus (see Menu()).
    void SetMouseButton(bool down);
    /// Held now, or pressed in this frame.
    bool GetMouseButton() const { return m_MouseHeld || m_MousePressed; }
    bool GetMouseButtonDown() const { return m_MousePressed; }
    bool GetMouseButtonUp() const { return m_MouseReleased; }

    /// Hides the menus' focus, as a click does.
    void TouchDown(int id, Vec2 position);
    void TouchMove(int id, Vec2 position);
    void TouchUp(int id);
    const std::vector<Touch>& Touches() const { return m_Touches; }

    /// Game controllers, by slot in the order they were plugged in (slot 0 the first).
    static constexpr int kPadSlots = 2;
    void SetPadConnected(int slot, bool connected);
    bool PadConnected(int slot) const;
    void SetPadButton(int slot, PadButton button, bool down);
    /// Held now, or pressed in this frame.
    bool GetPadButton(int slot, PadButton button) const;
    bool GetPadButtonDown(int slot, PadButton button) const;
    /// The left stick's horizontal position, -1 (left) to 1.
    void SetPadStickX(int slot, float x);
    float PadStickX(int slot) const;
    /// The left stick's vertical position, -1 (down) to 1 (up).
    void SetPadStickY(int slot, float y);
    float PadStickY(int slot) const;

    /// The one translation of keys, controller buttons, the stick and pointers into menu
    /// commands (see MenuCommand): arrows, the d-pad and the stick move, Tab and Shift+Tab walk,
    /// Enter, Space and A press, Escape (a phone's Back), B and a controller's Back go back,
    /// Start and the Pause key pause. A click or a touch hides the focus, a move or a press
    /// shows it again.
    const MenuInput& Menu() const { return m_Menu; }

    /// The window lost focus or the app went to the background in this frame: everything held
    /// is let go, and the flag stays up until the next frame starts.
    void LoseFocus();
    bool FocusLost() const { return m_FocusLost; }

    /// Drops everything held and this frame's menu commands (focus lost, scene tests).
    void Reset();
    /// Takes this frame's presses away from every other reader: no key, button or menu command
    /// pressed, and a pointer that went down in this frame gone, so its release clicks nothing.
    /// What was held before stays held, and so does a key or button pressed now: it steers once
    /// it is held on.
    void DropPresses();

private:
    void Command(MenuAction action, MenuSource source, int pad);
    /// A stick pushed past the half way gives one move; it gives the next after coming back.
    void StickCommand(int slot, float value, bool vertical);
    std::set<std::int32_t> m_Held;
    std::set<std::int32_t> m_Pressed;
    std::set<std::int32_t> m_Released;
    Vec2 m_Mouse;
    bool m_MouseHeld = false;
    bool m_MousePressed = false;
    bool m_MouseReleased = false;
    std::vector<Touch> m_Touches;
    struct Pad {
        bool connected = false;
        std::array<bool, static_cast<std::size_t>(PadButton::Count)> held{};
        std::array<bool, static_cast<std::size_t>(PadButton::Count)> pressed{};
        float stickX = 0.0f;
        float stickY = 0.0f;
        std::array<bool, 2> stickPushed{};  // horizontal, vertical: past the half way
    };
    const Pad* PadAt(int slot) const;
    Pad* PadAt(int slot);
    std::array<Pad, kPadSlots> m_Pads{};
    bool m_FocusLost = false;
    MenuInput m_Menu;
};

}  // namespace kl
