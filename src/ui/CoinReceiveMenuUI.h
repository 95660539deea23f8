#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

/// The coins-received notice, shown over the screen that paid them; Yes closes it.
class CoinReceiveMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    void Yes();
};

}  // namespace Brivo::Kickline::UI
