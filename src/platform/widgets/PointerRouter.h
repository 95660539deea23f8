#pragma once

#include <optional>
#include <string>

#include "platform/core/Vec.h"

namespace kl {

class Button;
class Input;
class Scene;

/// Turns the primary pointer (the first touch, else the mouse's primary button) into button
/// presses and clicks. A press lands on the topmost widget that takes pointers (see UiRaycast)
/// and presses the Button on it or on its nearest parent, if interactable. Releasing over the
/// same button, still interactable, calls its onClick; releasing anywhere else only lets go.
/// A button hidden while held is let go without a click.
///
/// Run it once per frame after the input for the frame is in, from the engine's event pump:
/// `engine.SetEventPump([&](Input& in) { pump.Poll(in); router.Process(scene, in, screen); })`.
class PointerRouter {
public:
    /// `screen` is the drawn screen's size in pixels.
    void Process(Scene& scene, const Input& input, Vec2 screen);
    /// The button held down now, or null.
    Button* Pressed() const { return m_Pressed; }
    /// Lets go without clicking.
    void Reset();

private:
    enum class Source { None, Mouse, Touch };
    Button* ButtonAt(Scene& scene, Vec2 point, Vec2 screen) const;
    void Press(Scene& scene, Vec2 point, Vec2 screen);
    void Release(Scene& scene, Vec2 point, Vec2 screen);
    bool StillThere(Scene& scene) const;

    const Scene* m_Scene = nullptr;
    Button* m_Pressed = nullptr;
    std::string m_PressedPath;  // tells a reused address from the button that was pressed
    Source m_Source = Source::None;
    int m_Touch = 0;
};

}  // namespace kl
