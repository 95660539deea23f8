/*
 * Publishes the scene's shared effect templates, spawns the goal banner on request and reports
 * whether the device has a network link.
 */
#include "presentation/GlobalContent.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/device/Device.h"

void GlobalContent::OnCreated() {
    m_Published = MainGlobalContent.Publish(*this);
}

void GlobalContent::CreateGUIEffect(int num) {
    if (num != 0 || !GoalGUIEffect1) return;
    // The delayed Destroy applies to the new instance, so callers need not keep or remove it.
    GetScene().Instantiate(*GoalGUIEffect1, {}).Destroy(kBannerSeconds);
}

bool GlobalContent::CheckInternet() const {
    const kl::Reachability r = Ctx().device().InternetReachability();
    // Any other reachability value counts as offline.
    return r == kl::Reachability::CarrierDataNetwork || r == kl::Reachability::LocalAreaNetwork;
}
