#pragma once

#include "ui/kit/ScreenTypes.h"

namespace Brivo::Kickline::Scenes {

/// Every component class the screen layouts may name, with its handlers and widget fields.
UI::ScreenTypes ScreenClasses();

}  // namespace Brivo::Kickline::Scenes
