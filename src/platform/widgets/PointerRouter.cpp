/*
 * Turns touch and mouse input into button presses and clicks. Process first drops a remembered
 * button that no longer exists, then follows a single source from press to release. Press
 * remembers what ButtonAt finds, and Release repeats the hit test to decide on a click. The source
 * stays set even when the press hit no button, so another pointer cannot begin a press until this
 * one ends.
 */
#include "platform/widgets/PointerRouter.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasWalker.h"

namespace kl {
// Writes through `m_Pressed`, so a stale pointer must be cleared beforehand, as Process does.
void PointerRouter::Reset() {
    if (m_Pressed) m_Pressed->SetPressed(false);
    m_Pressed = nullptr;
    m_PressedPath.clear();
    m_Source = Source::None;
}

// The address is searched for before it is dereferenced, because the button may be gone. The path
// then rejects a button elsewhere in the tree that reuses the address.
bool PointerRouter::StillThere(Scene& scene) const {
    const auto buttons = scene.FindComponents<Button>(false);
    return std::find(buttons.begin(), buttons.end(), m_Pressed) != buttons.end() &&
           m_Pressed->GetObject().Path() == m_PressedPath;
}

Button* PointerRouter::ButtonAt(Scene& scene, Vec2 point, Vec2 screen) const {
    const std::vector<WidgetNode> nodes = CanvasWalker::Collect(scene, screen);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->screenRect.Contains(point) || !it->TakesPointer()) continue;
        // The topmost target decides: a panel over a button keeps the press from it.
        for (Object* o = it->object; o; o = o->Parent()) {
            // The nearest Button upwards gets the press, so a label inside a button works as part
            // of it.
            if (auto* b = o->GetComponent<Button>())
                return b->interactable && it->interactable ? b : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

void PointerRouter::Press(Scene& scene, Vec2 point, Vec2 screen) {
    m_Pressed = ButtonAt(scene, point, screen);
    if (m_Pressed) {
        m_Pressed->SetPressed(true);
        m_PressedPath = m_Pressed->GetObject().Path();
    }
}

void PointerRouter::Release(Scene& scene, Vec2 point, Vec2 screen) {
    Button* pressed = m_Pressed;
    const bool click = pressed && ButtonAt(scene, point, screen) == pressed;
    // State is cleared before the handler runs, since the handler may destroy the button.
    Reset();
    if (click) pressed->Click();
}

void PointerRouter::Process(Scene& scene, const Input& input, Vec2 screen) {
    if (m_Scene != &scene) {
        // The old scene's buttons may be gone: forget them without touching them.
        m_Pressed = nullptr;
        m_Source = Source::None;
        m_Scene = &scene;
    }
    if (m_Pressed && !StillThere(scene)) {
        m_Pressed = nullptr;
        m_PressedPath.clear();
    }

    const auto& touches = input.Touches();
    if (m_Source == Source::Touch) {
        const auto it = std::find_if(touches.begin(), touches.end(),
                                     [this](const Touch& t) { return t.id == m_Touch; });
        // A touch that vanished without an Ended phase cancels the press and does not click.
        if (it == touches.end())
            Reset();
        else if (it->phase == TouchPhase::Ended)
            Release(scene, it->position, screen);
        return;
    }
    if (m_Source == Source::None && !touches.empty() &&
        touches.front().phase == TouchPhase::Began) {
        m_Source = Source::Touch;
        m_Touch = touches.front().id;
        Press(scene, touches.front().position, screen);
        return;
    }
    if (m_Source == Source::None && input.GetMouseButtonDown()) {
        m_Source = Source::Mouse;
        Press(scene, input.MousePosition(), screen);
    }
    // Checked in the same call as the press, so a button down and up reported together still
    // clicks.
    if (m_Source == Source::Mouse && input.GetMouseButtonUp())
        Release(scene, input.MousePosition(), screen);
    else if (m_Source == Source::Mouse && !input.GetMouseButton())
        Reset();  // the input was dropped (focus lost): no release happened
}

}  // namespace kl
