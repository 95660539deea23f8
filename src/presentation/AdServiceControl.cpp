/*
 * Publishes itself as the current instance on creation, then hides the banner on start if the
 * context has an advertising service.
 */
#include "presentation/AdServiceControl.h"

#include "platform/ads/AdService.h"
#include "platform/core/Context.h"

void AdServiceControl::OnCreated() {
    m_Published = MainAdServiceControl.Publish(*this);
}

void AdServiceControl::Start() {
    if (kl::AdService* ads = Ctx().ads()) ads->HideBanner();
}
