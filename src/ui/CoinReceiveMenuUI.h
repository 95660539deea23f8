#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Text;
}

namespace Brivo::Kickline::UI {

/// The coins-received notice, shown over the screen that paid them, with how many arrived;
/// Yes closes it.
class CoinReceiveMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// Shows the scene's notice for `coins` more; a notice still shown adds them to what it
    /// already shows (two videos paid one after the other).
    static void Announce(std::int32_t coins);

    /// How many coins the notice shows.
    std::int32_t Coins = 0;
    kl::Text* m_Amount = nullptr;

    void Yes();
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
