#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

class AdSettings;
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

/// The coin menu, shown over the screen that asked for it. Its free-coins pack (0) is a
/// rewarded video worth 50 coins, paid and saved at once, with no daily limit; off Android the
/// video is skipped and the coins are paid at once.
class CoinMenuUI : public kl::Component {
public:
    static constexpr std::int32_t kReward = 50;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The response of the last video request of any coin menu.
    static inline std::string _responseId;
    /// The advertising zone of the free-coins video (from the settings).
    std::string Video_ZONE_ID;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const AdSettings* m_AdSettings = nullptr;

    void BtnCoinPack(int num);
    void RequestAd();
    void ShowAd();
    /// The reward: the coins-received notice, 50 coins, saved.
    void SeenVideo();
    void BtnBack();

    void OnCreated() override;
};

}  // namespace Brivo::Kickline::UI
