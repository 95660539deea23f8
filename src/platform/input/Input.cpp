/*
 * Keeps held state apart from the changes of one frame. NewFrame clears the changes, then the
 * setters compare each report with what is held and note real transitions. Readers must therefore
 * come after the setters and before the next NewFrame, or they miss presses. Pad calls go through
 * PadAt, which turns a bad slot into null, so writes are ignored and reads give false or zero.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace kl {

void Input::NewFrame() {
    m_Pressed.clear();
    m_Released.clear();
    m_MousePressed = false;
    m_MouseReleased = false;
    m_FocusLost = false;
    for (auto& pad : m_Pads)
        pad.pressed.fill(false);
    // Ended touches must go before the phases are rewritten below, or they would become Stationary
    // and stay in the list.
    std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : m_Touches)
        t.phase = TouchPhase::Stationary;
}

void Input::SetKey(std::int32_t key, bool down) {
    if (down) {
        // insert reports true only for a key not yet held, so a repeated down is no second press.
        // Down and up within one frame leave the key in both the pressed and released sets, but
        // not held.
        if (m_Held.insert(key).second) m_Pressed.insert(key);
    } else if (m_Held.erase(key) > 0) {
        m_Released.insert(key);
    }
}

void Input::SetMouseButton(bool down) {
    if (down && !m_MouseHeld) m_MousePressed = true;
    if (!down && m_MouseHeld) m_MouseReleased = true;
    m_MouseHeld = down;
}

void Input::TouchDown(int id, Vec2 position) {
    TouchUp(id);
    // A reused id loses its old entry at once and joins the end as a new touch, so no id is listed
    // twice.
    std::erase_if(m_Touches, [id](const Touch& t) { return t.id == id; });
    m_Touches.push_back({id, position, TouchPhase::Began});
}

void Input::TouchMove(int id, Vec2 position) {
    for (auto& t : m_Touches)
        if (t.id == id && t.phase != TouchPhase::Ended) {
            t.position = position;
            // A touch that begins and moves in one frame stays Began, so readers still see its
            // start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
}

void Input::TouchUp(int id) {
    for (auto& t : m_Touches)
        if (t.id == id) t.phase = TouchPhase::Ended;
}

// Held keys vanish without entering m_Released, so no key-up is seen for them. The mouse position,
// the pads' connected flags and m_FocusLost are kept.
void Input::Reset() {
    m_Held.clear();
    m_Pressed.clear();
    m_Released.clear();
    m_MouseHeld = m_MousePressed = m_MouseReleased = false;
    m_Touches.clear();
    for (auto& pad : m_Pads) {
        pad.held.fill(false);
        pad.pressed.fill(false);
        pad.stickX = 0.0f;
    }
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
    // Count itself casts to 10, the size of the arrays, and is refused here.
    if (!pad || b >= pad->held.size()) return;
    if (down && !pad->held[b]) pad->pressed[b] = true;
    pad->held[b] = down;
}

bool Input::GetPadButton(int slot, PadButton button) const {
    const Pad* pad = PadAt(slot);
    const auto b = static_cast<std::size_t>(button);
    return pad && b < pad->held.size() && pad->held[b];
}

bool Input::GetPadButtonDown(int slot, PadButton button) const {
    const Pad* pad = PadAt(slot);
    const auto b = static_cast<std::size_t>(button);
    return pad && b < pad->pressed.size() && pad->pressed[b];
}

void Input::SetPadStickX(int slot, float x) {
    if (Pad* pad = PadAt(slot)) pad->stickX = std::clamp(x, -1.0f, 1.0f);
}

float Input::PadStickX(int slot) const {
    const Pad* pad = PadAt(slot);
    return pad ? pad->stickX : 0.0f;
}

}  // namespace kl
