/*
 * Turns key, mouse, touch and pad events into held state, one-frame edges and menu commands. The
 * setters compare an event with the held state, so just a change counts as a press; keys, pad
 * buttons and stick pushes that mean something to a menu also pass through Command. NewFrame wipes
 * the edges and keeps what is held, so it has to run before a frame's events are fed in, not
 * after. Mouse presses and touches hide the menu focus, and the next command that uses focus shows
 * it again.
 */
#include "platform/input/Input.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kl {
namespace {

// A stick gives a move past this far from the middle, and the next one only after it came
// back within the rest zone: a stick held over gives one move, not one a frame.
constexpr float kStickPush = 0.6f;
constexpr float kStickRest = 0.3f;

std::optional<MenuAction> KeyAction(std::int32_t key, bool shift) {
    switch (key) {
        case SDLK_UP:
            return MenuAction::Up;
        case SDLK_DOWN:
            return MenuAction::Down;
        case SDLK_LEFT:
            return MenuAction::Left;
        case SDLK_RIGHT:
            return MenuAction::Right;
        case SDLK_TAB:
            return shift ? MenuAction::Previous : MenuAction::Next;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return MenuAction::Press;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return MenuAction::Back;
        case SDLK_PAUSE:
            return MenuAction::Pause;
        default:
            return std::nullopt;
    }
}

std::optional<MenuAction> PadAction(PadButton button) {
    switch (button) {
        case PadButton::DpadUp:
            return MenuAction::Up;
        case PadButton::DpadDown:
            return MenuAction::Down;
        case PadButton::DpadLeft:
            return MenuAction::Left;
        case PadButton::DpadRight:
            return MenuAction::Right;
        case PadButton::A:
            return MenuAction::Press;
        case PadButton::B:
        case PadButton::Back:
            return MenuAction::Back;
        case PadButton::Start:
            return MenuAction::Pause;
        default:
            return std::nullopt;
    }
}

}  // namespace

void Input::NewFrame() {
    m_Menu.commands.clear();
    m_Pressed.clear();
    m_Released.clear();
    m_MousePressed = false;
    m_MouseReleased = false;
    m_FocusLost = false;
    for (auto& pad : m_Pads)
        pad.pressed.fill(false);
    // An ended touch is removed here and not in TouchUp, so the frame in which it ended can still
    // see it.
    std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : m_Touches) {
        t.phase = TouchPhase::Stationary;
        t.began = false;
    }
}

// The first command that uses focus while the focus is hidden is marked showsFocusOnly and turns
// it on; the next one finds it shown and goes unmarked.
void Input::Command(MenuAction action, MenuSource source, int pad) {
    MenuCommand command{action, source, pad, false};
    if (command.UsesFocus()) {
        command.showsFocusOnly = !m_Menu.focusShown;
        m_Menu.focusShown = true;
    }
    m_Menu.commands.push_back(command);
}

void Input::SetKey(std::int32_t key, bool down) {
    if (down) {
        // Key repeat sends further downs for a held key; the set refuses the duplicate, so they
        // give no new press or command.
        if (!m_Held.insert(key).second) return;
        m_Pressed.insert(key);
        const bool shift = m_Held.count(SDLK_LSHIFT) > 0 || m_Held.count(SDLK_RSHIFT) > 0;
        if (const auto action = KeyAction(key, shift)) Command(*action, MenuSource::Keyboard, -1);
    } else if (m_Held.erase(key) > 0) {
        m_Released.insert(key);
    }
}

void Input::SetMouseButton(bool down) {
    if (down && !m_MouseHeld) {
        m_MousePressed = true;
        m_Menu.focusShown = false;
    }
    if (!down && m_MouseHeld) m_MouseReleased = true;
    m_MouseHeld = down;
}

void Input::TouchDown(int id, Vec2 position) {
    m_Menu.focusShown = false;
    TouchUp(id);
    // A reused id replaces its old touch, even one that ended this frame, so an id never appears
    // twice.
    std::erase_if(m_Touches, [id](const Touch& t) { return t.id == id; });
    m_Touches.push_back({id, position, TouchPhase::Began, true});
}

void Input::TouchMove(int id, Vec2 position) {
    for (auto& t : m_Touches)
        if (t.id == id && t.phase != TouchPhase::Ended) {
            t.position = position;
            // A new touch that moves in its first frame stays Began, so its start is not lost; the
            // position still follows.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
}

void Input::TouchUp(int id) {
    for (auto& t : m_Touches)
        if (t.id == id) t.phase = TouchPhase::Ended;
}

// Forgets all held input without reporting releases; pad connections and the menu focus stay as
// they were. A key still physically down counts as a new press the next time SetKey is told it is
// down.
void Input::Reset() {
    m_Menu.commands.clear();
    m_Held.clear();
    m_Pressed.clear();
    m_Released.clear();
    m_MouseHeld = m_MousePressed = m_MouseReleased = false;
    m_Touches.clear();
    for (auto& pad : m_Pads) {
        pad.held.fill(false);
        pad.pressed.fill(false);
        pad.stickX = 0.0f;
        pad.stickY = 0.0f;
        pad.stickPushed.fill(false);
    }
}

// Swallows this frame's presses but not older holds. A key stays in m_Held, so its repeats give no
// second press; a mouse press or touch begun this frame is forgotten whole, so its later release
// goes unreported.
void Input::DropPresses() {
    m_Menu.commands.clear();
    m_Pressed.clear();
    if (m_MousePressed) m_MouseHeld = m_MousePressed = m_MouseReleased = false;
    std::erase_if(m_Touches, [](const Touch& t) { return t.began; });
    for (auto& pad : m_Pads)
        pad.pressed.fill(false);
}

void Input::LoseFocus() {
    Reset();
    m_FocusLost = true;
}

const Input::Pad* Input::PadAt(int slot) const {
    return slot >= 0 && slot < kPadSlots ? &m_Pads[static_cast<std::size_t>(slot)] : nullptr;
}

Input::Pad* Input::PadAt(int slot) {
    return slot >= 0 && slot < kPadSlots ? &m_Pads[static_cast<std::size_t>(slot)] : nullptr;
}

void Input::SetPadConnected(int slot, bool connected) {
    if (Pad* pad = PadAt(slot)) {
        // A pad pulled out lets go of everything it held.
        *pad = {};
        pad->connected = connected;
    }
}

bool Input::PadConnected(int slot) const {
    const Pad* pad = PadAt(slot);
    return pad && pad->connected;
}

void Input::SetPadButton(int slot, PadButton button, bool down) {
    Pad* pad = PadAt(slot);
    const auto b = static_cast<std::size_t>(button);
    if (!pad || b >= pad->held.size()) return;
    const bool pressed = down && !pad->held[b];
    pad->held[b] = down;
    if (!pressed) return;
    pad->pressed[b] = true;
    if (const auto action = PadAction(button)) Command(*action, MenuSource::Pad, slot);
}

bool Input::GetPadButton(int slot, PadButton button) const {
    const Pad* pad = PadAt(slot);
    const auto b = static_cast<std::size_t>(button);
    // `pressed` counts as well, so a button pushed and let go within one frame still reads as down
    // for that frame.
    return pad && b < pad->held.size() && (pad->held[b] || pad->pressed[b]);
}

bool Input::GetPadButtonDown(int slot, PadButton button) const {
    const Pad* pad = PadAt(slot);
    const auto b = static_cast<std::size_t>(button);
    return pad && b < pad->pressed.size() && pad->pressed[b];
}

// The slot must be valid: both callers check it and it is not checked again. Each axis has its own
// latch. Readings of 0.7, 0.5, 0.8, 0.2 and 0.65 give two moves: one at 0.7 and, after 0.2 has
// cleared the latch, one at 0.65. Swinging from 0.7 to -0.7 with no reading in the rest zone gives
// just the first.
void Input::StickCommand(int slot, float value, bool vertical) {
    Pad* pad = PadAt(slot);
    bool& pushed = pad->stickPushed[vertical ? 1 : 0];
    if (std::abs(value) <= kStickRest) pushed = false;
    if (pushed || std::abs(value) < kStickPush) return;
    pushed = true;
    const MenuAction action = vertical ? (value > 0.0f ? MenuAction::Up : MenuAction::Down)
                                       : (value > 0.0f ? MenuAction::Right : MenuAction::Left);
    Command(action, MenuSource::Pad, slot);
}

void Input::SetPadStickX(int slot, float x) {
    Pad* pad = PadAt(slot);
    if (!pad) return;
    pad->stickX = std::clamp(x, -1.0f, 1.0f);
    StickCommand(slot, pad->stickX, false);
}

float Input::PadStickX(int slot) const {
    const Pad* pad = PadAt(slot);
    return pad ? pad->stickX : 0.0f;
}

void Input::SetPadStickY(int slot, float y) {
    Pad* pad = PadAt(slot);
    if (!pad) return;
    pad->stickY = std::clamp(y, -1.0f, 1.0f);
    StickCommand(slot, pad->stickY, true);
}

float Input::PadStickY(int slot) const {
    const Pad* pad = PadAt(slot);
    return pad ? pad->stickY : 0.0f;
}

}  // namespace kl
