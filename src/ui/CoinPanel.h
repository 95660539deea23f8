#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Text;
}
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

/// A coin counter on a menu screen: shows the profile's balance every frame while shown.
class CoinPanel : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Text* CoinCountText = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    /// After the updates, so it shows what this frame made of the match and the profile.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
