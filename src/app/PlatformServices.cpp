#include "app/PlatformServices.h"

#include <memory>
#include <utility>

#include "app/CommandLine.h"
#include "app/RunServices.h"
#include "platform/ads/AdService.h"
#include "platform/device/Device.h"
#if defined(__ANDROID__)
#include "platform/android/AndroidAdService.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/SdlJniHost.h"
#else
#include "app/GameNames.h"
#include "platform/ads/DesktopAdService.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/ScriptedDevice.h"
#endif

namespace Brivo::Kickline::App {

void AddPlatformServices(RunServices& run, [[maybe_unused]] const CommandLine& cl) {
    kl::Services& s = run.services;
#if defined(__ANDROID__)
    s.device = std::make_unique<kl::AndroidDevice>(std::make_unique<kl::SdlJniHost>(), s.log.get());
    s.ads = std::make_unique<kl::AndroidAdService>(std::make_unique<kl::SdlJniHost>(), s.log.get());
#else
    auto device = std::make_unique<kl::DesktopDevice>(s.log.get(), GameNames::kNetworkOverride);
    // A headless run has no one at the screen: store pages are logged, not opened.
    device->SetBrowserEnabled(!cl.headless);
    if (cl.script.empty()) {
        s.device = std::move(device);
        s.ads = std::make_unique<kl::DesktopAdService>();
        return;
    }
    // A script may pretend to be a phone: its platform, network and advertising answers.
    auto scripted = std::make_unique<kl::ScriptedDevice>(std::move(device));
    run.scriptedDevice = scripted.get();
    s.device = std::move(scripted);
    auto ads = std::make_unique<kl::ScriptedAdService>();
    run.scriptedAds = ads.get();
    s.ads = std::move(ads);
#endif
}

}  // namespace Brivo::Kickline::App
