#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

/// The coin menu, shown over the screen that asked for it; the coin packs come later, for now
/// it can only be closed.
class CoinMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    void BtnBack();
};

}  // namespace Brivo::Kickline::UI
