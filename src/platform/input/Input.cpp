#include "platform/input/Input.h"

#include <algorithm>

namespace kl {

void Input::NewFrame() {
    m_Pressed.clear();
    m_Released.clear();
    m_MousePressed = false;
    m_MouseReleased = false;
    std::erase_if(m_Touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : m_Touches)
        t.phase = TouchPhase::Stationary;
}

void Input::SetKey(std::int32_t key, bool down) {
    if (down) {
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
    std::erase_if(m_Touches, [id](const Touch& t) { return t.id == id; });
    m_Touches.push_back({id, position, TouchPhase::Began});
}

void Input::TouchMove(int id, Vec2 position) {
    for (auto& t : m_Touches)
        if (t.id == id && t.phase != TouchPhase::Ended) {
            t.position = position;
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
}

void Input::TouchUp(int id) {
    for (auto& t : m_Touches)
        if (t.id == id) t.phase = TouchPhase::Ended;
}

void Input::Reset() {
    m_Held.clear();
    m_Pressed.clear();
    m_Released.clear();
    m_MouseHeld = m_MousePressed = m_MouseReleased = false;
    m_Touches.clear();
}

}  // namespace kl
