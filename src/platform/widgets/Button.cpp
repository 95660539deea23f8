#include "platform/widgets/Button.h"

namespace kl {

Color Button::Tint() const {
    if (!interactable) return disabledColor;
    if (m_Pressed) return pressedColor;
    return {};
}

void Button::Click() {
    // A copy: the handler may replace onClick or destroy the button's object.
    if (auto handler = onClick) handler();
}

}  // namespace kl
