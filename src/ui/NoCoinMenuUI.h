#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

/// The not-enough-coins prompt: Yes goes on to the coin menu, Back just closes it.
class NoCoinMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    void Yes();
    void BtnBack();
};

}  // namespace Brivo::Kickline::UI
