#pragma once

#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "profile/DataStorage.h"
#include "ui/UIControl.h"

/// The rewarded-video pattern every screen that offers a video follows. A screen class brings
/// its class-level `_responseId`, its `Video_ZONE_ID`, `m_DataStorage`, `RequestAd`, `ShowAd`
/// and `SeenVideo` (the reward).
///
/// The answers arrive later, on the main thread, through `kl::AdService::Deliver`. Each holds
/// its screen as a `kl::Ref`: a screen that was only hidden is still there, so its answer still
/// shows the video and pays; a screen whose scene was unloaded is gone, and its answer is
/// logged and dropped (no video pops up over another scene, nothing freed is touched).
namespace Brivo::Kickline::UI::RewardedVideo {

namespace detail {

template <class Screen>
Screen* Resolve(const kl::Ref<Screen>& ref, const kl::SceneManager& scenes) {
    const kl::Scene* scene = scenes.Active();
    return scene ? ref.Get(*scene) : nullptr;
}

inline void Dropped(kl::Log& log, const std::string& screen, const std::string& what) {
    log.Write("advertising: " + what + " for " + screen + " dropped: its scene is gone");
}

}  // namespace detail

/// Steps 1 and 2, then the request: off Android the reward at once (there is no advertising
/// service there); on Android without internet the no-internet screen; otherwise `RequestAd`.
template <class Screen>
void Offer(Screen& screen) {
    if (screen.Ctx().device().Platform() != kl::PlatformKind::Android) {
        screen.SeenVideo();
        return;
    }
    if (!screen.m_DataStorage || !screen.m_DataStorage->CheckInternet()) {
        if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_NoInternetConnectionMenuUI);
        return;
    }
    screen.RequestAd();
}

/// Requests a rewarded video for the screen's zone; a response is logged, kept in the class's
/// `_responseId` and shown at once; a request error is only logged.
template <class Screen>
void Request(Screen& screen) {
    kl::Log& log = screen.Ctx().log();
    kl::AdService* ads = screen.Ctx().ads();
    if (!ads) {
        log.Write("advertising: no advertising service in this run");
        return;
    }
    const kl::SceneManager& scenes = screen.Ctx().scenes();
    const kl::Ref<Screen> ref(&screen);
    const std::string name = screen.GetObject().Name();
    ads->RequestRewarded(
        screen.Video_ZONE_ID,
        {[ref, &scenes, &log, name](const kl::AdInfo& info) {
             log.Write("on response " + info.responseId);
             Screen* self = detail::Resolve(ref, scenes);
             if (!self) return detail::Dropped(log, name, "a video");
             Screen::_responseId = info.responseId;
             self->ShowAd();
         },
         [&log](const kl::AdError& error) { log.Write("Error " + error.message); }});
}

/// Shows the video of the class's `_responseId`; only its reward changes anything.
template <class Screen>
void Show(Screen& screen) {
    kl::Log& log = screen.Ctx().log();
    kl::AdService* ads = screen.Ctx().ads();
    if (!ads) return;
    const kl::SceneManager& scenes = screen.Ctx().scenes();
    const kl::Ref<Screen> ref(&screen);
    const std::string name = screen.GetObject().Name();
    kl::AdShowCallbacks callbacks;
    callbacks.onOpened = [&log](const kl::AdInfo& info) { log.Write("onOpenAd " + info.zoneId); };
    callbacks.onRewarded = [ref, &scenes, &log, name](const kl::AdInfo& info) {
        log.Write("onReward " + info.zoneId);
        Screen* self = detail::Resolve(ref, scenes);
        if (!self) return detail::Dropped(log, name, "a reward");
        self->SeenVideo();
    };
    callbacks.onClosed = [&log](const kl::AdInfo& info) { log.Write("onCloseAd " + info.zoneId); };
    callbacks.onShowError = [&log](const kl::AdError& error) {
        log.Write("onError " + error.message);
    };
    ads->ShowRewarded(Screen::_responseId, std::move(callbacks));
}

}  // namespace Brivo::Kickline::UI::RewardedVideo
