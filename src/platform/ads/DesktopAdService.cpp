/*
 * Answers every initialisation, request and show with the same fixed failure. The answer is posted
 * to the queue, so the caller hears it at the next Deliver and not inside its own call.
 */
#include "platform/ads/DesktopAdService.h"

#include <utility>

namespace kl {

void DesktopAdService::Initialise(const std::string&, std::function<void(const std::string&)>,
                                  std::function<void(const std::string&)> onFailure) {
    // The success callback is left unnamed and dropped, because this path only fails.
    m_Queue.Post([onFailure = std::move(onFailure)] {
        if (onFailure) onFailure(kMessage);
    });
}

void DesktopAdService::RequestRewarded(const std::string&, AdRequestCallbacks callbacks) {
    m_Queue.Post([callbacks = std::move(callbacks)] {
        if (callbacks.onRequestError) callbacks.onRequestError({kMessage});
    });
}

void DesktopAdService::ShowRewarded(const std::string&, AdShowCallbacks callbacks) {
    m_Queue.Post([callbacks = std::move(callbacks)] {
        if (callbacks.onShowError) callbacks.onShowError({kMessage});
    });
}

}  // namespace kl
