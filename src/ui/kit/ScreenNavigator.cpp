/*
 * Routes menu commands for one screen: a command target on the same object is asked first, then
 * Back goes to the back control's button, and the rest works on the focus. Handle and Focused
 * gather the stops through Shown and let Current settle an index into them, so an index is good
 * only for the list of that call. What lasts between calls is the focus reference, looked up
 * through the scene, and the number and time stamped when the screen is enabled.
 */
#include "ui/kit/ScreenNavigator.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasWalker.h"
#include "ui/UIControl.h"
#include "ui/kit/BackControl.h"
#include "ui/kit/FocusOrder.h"
#include "ui/kit/MenuCommandTarget.h"

namespace Brivo::Kickline::UI {

using kl::MenuAction;

void ScreenNavigator::OnCreated() {
    // The loop doesn't stop at a match, so with several targets the last one wins; with none,
    // m_Target stays null and Handle skips it.
    for (const auto& component : GetObject().Components())
        if (auto* target = dynamic_cast<MenuCommandTarget*>(component.get())) m_Target = target;
}

void ScreenNavigator::OnEnabled() {
    // Runs at each enabling, so a screen shown again takes a new number and its pressAfter wait
    // starts over.
    if (registry) m_Shown = registry->NextShowing();
    m_ShownAt = Ctx().time().unscaledTime;
}

// The two lists run in parallel: rects[i] belongs to stops[i], so a stop that is skipped must be
// left out of both.
ScreenNavigator::Stops ScreenNavigator::Shown(const View& view) const {
    Stops s;
    for (FocusStop* stop : GetObject().GetComponentsInChildren<FocusStop>()) {
        if (!stop->Available()) continue;
        const auto node = kl::CanvasWalker::Locate(stop->Frame(), view.screen);
        if (!node) continue;
        s.stops.push_back(stop);
        s.rects.push_back(node->screenRect);
    }
    return s;
}

// `s` must not be empty, since the last fallback takes the front of the reading order; both
// callers check first. A focus that is not in `s` is replaced, and m_Focus keeps the new choice.
std::size_t ScreenNavigator::Current(const Stops& s, const View& view) {
    const FocusStop* focused = m_Focus.Get(GetScene());
    const auto it = std::find(s.stops.begin(), s.stops.end(), focused);
    if (focused && it != s.stops.end()) return static_cast<std::size_t>(it - s.stops.begin());
    const auto byDefault = std::find_if(s.stops.begin(), s.stops.end(),
                                        [](const FocusStop* stop) { return stop->isDefault; });
    const std::size_t at = byDefault != s.stops.end()
                               ? static_cast<std::size_t>(byDefault - s.stops.begin())
                               : FocusOrder::Reading(s.rects, view.rightToLeft).front();
    m_Focus = kl::Ref<FocusStop>(s.stops[at]);
    return at;
}

FocusStop* ScreenNavigator::Focused(const View& view) {
    if (!navigates) return nullptr;
    // A focused stop that is still available is returned without gathering the others.
    if (FocusStop* focused = m_Focus.Get(GetScene()); focused && focused->Available())
        return focused;
    const Stops s = Shown(view);
    if (s.stops.empty()) return nullptr;
    return s.stops[Current(s, view)];
}

bool ScreenNavigator::PressBack() const {
    const auto* back = GetObject().GetComponentInChildren<BackControl>();
    kl::Button* button = back ? back->GetObject().GetComponent<kl::Button>() : nullptr;
    if (!FocusStop::Pressable(button)) return false;
    button->Click();
    return true;
}

bool ScreenNavigator::Move(const Stops& s, std::size_t at, const kl::MenuCommand& command,
                           const View& view) {
    const FocusStop& stop = *s.stops[at];
    switch (command.action) {
        case MenuAction::Press:
            stop.Press();
            return true;
        case MenuAction::Left:
        case MenuAction::Right:
            // An arrow pair's own arrows: Left and Right step its choice.
            if (stop.IsPair()) {
                stop.Step(command.action == MenuAction::Right);
                return true;
            }
            [[fallthrough]];
        case MenuAction::Up:
        case MenuAction::Down:
            // With no stop in that direction the focus stays put, yet the command counts as taken
            // and goes no further.
            if (const auto to = FocusOrder::Toward(s.rects, at, command.action))
                m_Focus = kl::Ref<FocusStop>(s.stops[*to]);
            return true;
        case MenuAction::Next:
        case MenuAction::Previous: {
            const auto order = FocusOrder::Reading(s.rects, view.rightToLeft);
            const auto here =
                static_cast<std::size_t>(std::find(order.begin(), order.end(), at) - order.begin());
            // Stepping back is size - 1 steps forward, which keeps the unsigned sum from going
            // below zero: with 4 stops, Previous from place 0 gives (0 + 3) % 4 = 3, the last.
            const std::size_t step = command.action == MenuAction::Next ? 1 : order.size() - 1;
            m_Focus = kl::Ref<FocusStop>(s.stops[order[(here + step) % order.size()]]);
            return true;
        }
        default:
            return false;
    }
}

bool ScreenNavigator::Handle(const kl::MenuCommand& command, const View& view) {
    if (m_Target && m_Target->OnMenuCommand(command)) return true;
    if (command.action == MenuAction::Back) return PressBack();
    if (!command.UsesFocus() || !navigates) return false;
    const Stops s = Shown(view);
    if (s.stops.empty()) return false;
    const std::size_t at = Current(s, view);
    // The first key after a click or a touch only shows where the focus is.
    if (command.showsFocusOnly) return true;
    // An early press is swallowed, not passed on: shown at 10.0 with pressAfter 0.5, a press at
    // 10.3 does nothing here and returns true.
    if (command.action == MenuAction::Press && Ctx().time().unscaledTime < m_ShownAt + pressAfter)
        return true;
    return Move(s, at, command, view);
}

}  // namespace Brivo::Kickline::UI
