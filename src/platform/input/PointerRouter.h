#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/widgets/Button.h"

namespace kl {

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
    /// The button held down now in `scene`, or null.
    Button* Pressed(const Scene& scene) const { return m_Pressed.Get(scene); }

private:
    enum class Source { None, Mouse, Touch };
    Button* ButtonAt(Scene& scene, Vec2 point, Vec2 screen) const;
    void Press(Scene& scene, Vec2 point, Vec2 screen);
    void Release(Scene& scene, Vec2 point, Vec2 screen);
    /// Lets go without clicking.
    void Reset(const Scene& scene);

    // A button of a scene that has gone, or destroyed, resolves to null: nothing is touched.
    Ref<Button> m_Pressed;
    Source m_Source = Source::None;
    int m_Touch = 0;
};

}  // namespace kl
