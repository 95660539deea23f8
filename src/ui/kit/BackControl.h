#pragma once

#include "platform/core/Component.h"

namespace Brivo::Kickline::UI {

/// Marks a button as its screen's Back control (`"back": true` in a layout): on the desktop,
/// Escape presses it while its screen is the top shown screen that has one.
class BackControl : public kl::Component {
public:
    explicit BackControl(int screenOrder) : m_ScreenOrder(screenOrder) {}
    int ScreenOrder() const { return m_ScreenOrder; }

private:
    int m_ScreenOrder = 0;
};

}  // namespace Brivo::Kickline::UI
