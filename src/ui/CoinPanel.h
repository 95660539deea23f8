#pragma once

#include <cstdint>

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

/// A coin counter on a menu screen: shows the profile's balance while shown. A change counts
/// from the old value to the new one over `kCountSeconds` (starting in the frame of the
/// change), and coins arriving play the sound "Coin" once, from the topmost counter shown.
/// A counter that is shown anew starts at the balance itself.
class CoinPanel : public kl::Component {
public:
    static constexpr double kCountSeconds = 0.6;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Text* CoinCountText = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    /// The value shown `elapsed` seconds into counting from `from` to `to`.
    static std::int32_t Counted(std::int32_t from, std::int32_t to, double elapsed);

    void OnEnabled() override { m_Counting = false; }
    /// After the updates, so it shows what this frame made of the match and the profile.
    void LateUpdate() override;

private:
    int ScreenOrder() const;
    bool Topmost() const;

    bool m_Counting = false;
    std::int32_t m_From = 0;
    std::int32_t m_To = 0;
    double m_Elapsed = 0.0;
};

}  // namespace Brivo::Kickline::UI
