#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

/// The no-internet overlay; its one control closes it and leaves the screen beneath as it was.
class NoInternetConnectionMenuU : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    void Yes();
};

}  // namespace Brivo::Kickline::UI
