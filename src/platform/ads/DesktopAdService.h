#pragma once

#include <string>

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdService.h"

namespace kl {

/// The desktop has no advertising service: the game grants a video's reward at once there and
/// calls nothing. Should something ask anyway, every request and show fails with `kMessage`
/// (delivered like any answer), and initialising reports the same failure.
class DesktopAdService : public AdService {
public:
    static constexpr const char* kMessage = "no advertising service on this platform";

    void Initialise(const std::string& appKey, std::function<void(const std::string&)> onSuccess,
                    std::function<void(const std::string&)> onFailure) override;
    void RequestRewarded(const std::string& zoneId, AdRequestCallbacks callbacks) override;
    void ShowRewarded(const std::string& responseId, AdShowCallbacks callbacks) override;
    void HideBanner() override {}
    void Deliver() override { m_Queue.RunAll(); }

private:
    AdCallbackQueue m_Queue;
};

}  // namespace kl
