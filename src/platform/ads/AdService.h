#pragma once

#include <functional>
#include <string>

namespace kl {

/// What a rewarded-video answer describes.
struct AdInfo {
    std::string responseId;
    std::string zoneId;
};

/// A failed request or show, with the service's message.
struct AdError {
    std::string message;
};

struct AdRequestCallbacks {
    std::function<void(const AdInfo&)> onResponse;
    std::function<void(const AdError&)> onRequestError;
};

struct AdShowCallbacks {
    std::function<void(const AdInfo&)> onOpened;
    std::function<void(const AdInfo&)> onRewarded;  // at most once per shown video
    std::function<void(const AdInfo&)> onClosed;
    std::function<void(const AdError&)> onShowError;
};

/// The advertising service as the game uses it (rewarded videos only; banners are only ever
/// hidden). Every callback reaches the game on the main thread, at one fixed point of the frame
/// (`AdService::Deliver`, called by the engine after polling events), whichever thread the
/// service answered on. A callback that refers to a screen holds a `kl::Ref`, so an answer that
/// arrives after its screen or scene is gone touches nothing freed.
class AdService {
public:
    virtual ~AdService() = default;

    /// Starts the service with the application key; one of the two callbacks follows later.
    /// The game calls it again whenever its main menu is loaded: a service that has already
    /// started answers again without starting twice.
    virtual void Initialise(const std::string& appKey,
                            std::function<void(const std::string& network)> onSuccess,
                            std::function<void(const std::string& error)> onFailure) = 0;
    virtual void RequestRewarded(const std::string& zoneId, AdRequestCallbacks callbacks) = 0;
    virtual void ShowRewarded(const std::string& responseId, AdShowCallbacks callbacks) = 0;
    virtual void HideBanner() = 0;

    /// Runs the callbacks queued since the last call, in the order they arrived. Main thread.
    virtual void Deliver() = 0;
};

}  // namespace kl
