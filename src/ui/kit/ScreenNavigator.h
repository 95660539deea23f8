#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/input/MenuCommand.h"
#include "ui/kit/FocusStop.h"

namespace Brivo::Kickline::UI {

class MenuCommandTarget;
class UIControl;

/// A screen's part in the menus' one command path (UIControl::Dispatch): the screen class's own
/// answer first (MenuCommandTarget), then Back presses the screen's Back control, and moves and
/// presses go to its focus among its FocusStops. The screen kit puts one on every screen.
class ScreenNavigator : public kl::Component {
public:
    /// What the focus needs to know of the screen it is drawn on.
    struct View {
        kl::Vec2 screen{1600.0f, 900.0f};  // pixels; any size of the right shape will do
        bool rightToLeft = false;
    };

    /// A veil: the screens beneath get nothing this one leaves, as they get no press through it.
    bool blocks = false;
    /// Takes the focus; false for the match's display, where the arrows steer.
    bool navigates = true;
    /// The screen canvas's sort order: a higher one lies on top.
    int order = 0;
    /// Seconds (real time) after the screen appears before a press takes: the match's end comes
    /// while a controller's A is still being pressed to jump.
    double pressAfter = 0.0;
    /// Numbers the showings of its screens, so the latest shown is the top of equals.
    UIControl* registry = nullptr;

    /// Larger for a screen shown later.
    long long ShownNumber() const { return m_Shown; }
    /// Takes `command` or leaves it (false) for the screen beneath.
    bool Handle(const kl::MenuCommand& command, const View& view);
    /// The stop the focus is on. When the one it was on is gone or hidden (or at the first ask)
    /// it goes to the layout's default, else to the first in reading order; null when the
    /// screen takes no focus or shows nothing to focus.
    FocusStop* Focused(const View& view);

    void OnCreated() override;
    void OnEnabled() override;

private:
    struct Stops {
        std::vector<FocusStop*> stops;
        std::vector<kl::Rect> rects;
    };
    Stops Shown(const View& view) const;
    /// The index in `s` of the focused stop, choosing one when needed.
    std::size_t Current(const Stops& s, const View& view);
    bool PressBack() const;
    bool Move(const Stops& s, std::size_t at, const kl::MenuCommand& command, const View& view);

    MenuCommandTarget* m_Target = nullptr;  // the screen class on the same object, if it answers
    kl::Ref<FocusStop> m_Focus;
    long long m_Shown = 0;
    double m_ShownAt = 0.0;  // unscaled time
};

}  // namespace Brivo::Kickline::UI
