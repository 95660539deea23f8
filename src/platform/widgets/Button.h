#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {

/// A pressable widget. The pointer router presses it and, when the pointer is released over the
/// same button while it is still interactable, calls `onClick`. The graphics on its own object
/// are tinted by `pressedColor` while held and by `disabledColor` while not interactable.
class Button : public Component {
public:
    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}

    std::function<void()> onClick;
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsPressed() const { return m_Pressed; }
    /// Set by the pointer router.
    void SetPressed(bool pressed) { m_Pressed = pressed; }
    /// The tint for the graphics on this object now.
    Color Tint() const;
    /// Calls onClick when there is one.
    void Click();

    void OnDisabled() override { m_Pressed = false; }

private:
    bool m_Pressed = false;
};

}  // namespace kl
