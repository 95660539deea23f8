#pragma once

#include "platform/core/Component.h"

namespace Brivo::Kickline::UI {

/// Marks a button as its screen's Back control (`"back": true` in a layout): Escape, a phone's
/// Back and a controller's B press it while its screen is the one they reach
/// (ScreenNavigator).
class BackControl : public kl::Component {};

}  // namespace Brivo::Kickline::UI
