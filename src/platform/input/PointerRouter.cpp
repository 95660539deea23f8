/*
 * Takes one pointer at a time from press to release and turns it into button clicks. Process
 * claims a touch or the mouse in m_Source when it goes down, even over empty space, and looks at
 * no other pointer until that one lets go. Press remembers the button found, Release searches
 * again and clicks only if it finds the same one, and Reset frees the pointer.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasWalker.h"

namespace kl {
void PointerRouter::Reset(const Scene& scene) {
    if (Button* pressed = m_Pressed.Get(scene)) pressed->SetPressed(false);
    m_Pressed.Reset();
    m_Source = Source::None;
}

Button* PointerRouter::ButtonAt(Scene& scene, Vec2 point, Vec2 screen) const {
    const std::vector<WidgetNode> nodes = CanvasWalker::Collect(scene, screen);
    // Walked from the back, since the last node collected counts as the topmost.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->screenRect.Contains(point) || !it->TakesPointer()) continue;
        // The topmost target decides: a panel over a button keeps the press from it.
        for (Object* o = it->object; o; o = o->Parent()) {
            // The nearest Button up the parent chain ends the search: if it is not interactable
            // the press is lost, not handed to a button further up or behind.
            if (auto* b = o->GetComponent<Button>())
                return b->interactable && it->interactable ? b : nullptr;
        }
        return nullptr;
    }
    return nullptr;
}

void PointerRouter::Press(Scene& scene, Vec2 point, Vec2 screen) {
    Button* pressed = ButtonAt(scene, point, screen);
    m_Pressed = Ref<Button>(pressed);
    if (pressed) pressed->SetPressed(true);
}

void PointerRouter::Release(Scene& scene, Vec2 point, Vec2 screen) {
    Button* pressed = m_Pressed.Get(scene);
    const bool click = pressed && ButtonAt(scene, point, screen) == pressed;
    // Let go before the click, so the handler runs with no button held and the pointer free.
    Reset(scene);
    if (click) pressed->Click();
}

void PointerRouter::Process(Scene& scene, const Input& input, Vec2 screen) {
    // m_Source keeps its claim here, so the same finger presses nothing else until it lifts.
    if (Button* pressed = m_Pressed.Get(scene);
        !m_Pressed.IsNull() && (!pressed || !pressed->IsActive()))
        m_Pressed.Reset();  // gone or hidden while held: let go without a click

    const auto& touches = input.Touches();
    if (m_Source == Source::Touch) {
        const auto it = std::find_if(touches.begin(), touches.end(),
                                     [this](const Touch& t) { return t.id == m_Touch; });
        // The touch went away without an Ended phase, so there is no release to click with.
        if (it == touches.end())
            Reset(scene);
        else if (it->phase == TouchPhase::Ended)
            Release(scene, it->position, screen);
        return;
    }
    // Only the front touch can start a press, and only in the frame it began: a finger landing
    // while an older one is down presses nothing.
    if (m_Source == Source::None && !touches.empty() && touches.front().began) {
        const Touch& touch = touches.front();
        m_Source = Source::Touch;
        m_Touch = touch.id;
        Press(scene, touch.position, screen);
        // A tap that lifted in the frame it landed is its release too.
        if (touch.phase == TouchPhase::Ended) Release(scene, touch.position, screen);
        return;
    }
    if (m_Source == Source::None && input.GetMouseButtonDown()) {
        m_Source = Source::Mouse;
        Press(scene, input.MousePosition(), screen);
    }
    // Tested in the same frame as the press above, so a mouse button that went down and up within
    // one frame still clicks.
    if (m_Source == Source::Mouse && input.GetMouseButtonUp())
        Release(scene, input.MousePosition(), screen);
    else if (m_Source == Source::Mouse && !input.GetMouseButton())
        Reset(scene);  // the input was dropped (focus lost): no release happened
}

}  // namespace kl
