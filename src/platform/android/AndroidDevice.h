#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/android/JniHost.h"
#include "platform/core/AssetLister.h"
#include "platform/device/Device.h"

namespace kl {

class Log;

/// The phone the game runs on, asked through JNI on the game's main thread. Every question has
/// a safe answer when Java fails: not reachable, nothing opened, and one log line saying why.
class AndroidDevice : public Device, public AssetLister {
public:
    /// `log` may be null. Both must outlive the device.
    AndroidDevice(JniHost& host, Log* log) : m_Host(&host), m_Log(log) {}
    /// The same, owning its host (the phone's build hands it SDL's), and published as the
    /// asset lister, since only the activity's asset manager can list the APK's assets.
    AndroidDevice(std::unique_ptr<JniHost> host, Log* log)
        : m_Host(host.get()), m_Log(log), m_OwnedHost(std::move(host)) {
        m_ListerToken = AssetLister::m_Current.Publish(*this);
    }

    PlatformKind Platform() const override { return PlatformKind::Android; }
    /// The connectivity service's active network: one with the internet capability over a
    /// cellular transport is carrier data, over any other transport a local network. Only the
    /// device's own state is read; nothing is sent.
    Reachability InternetReachability() const override;
    LocalDateTime Now() const override;
    /// A view intent for an http(s) address; anything else is refused and logged.
    bool OpenUrl(const std::string& url) override;
    /// The store's rating intent: a new Intent, its action ACTION_EDIT, the parsed store link as
    /// its data, the store client's package, started from the current activity, in that order.
    bool OpenStorePage(const std::string& storeLink, const std::string& storePackage) override;
    /// Through our activity's `keepScreenOn`, asked only when the wish changes.
    void KeepScreenOn(bool on) override;
    /// The activity's AssetManager.list: the names in a folder of the APK's assets (empty, and
    /// logged, when Java fails).
    std::vector<std::string> List(const std::string& dir) override;
    void Quit() override { m_QuitRequested = true; }
    bool QuitRequested() const override { return m_QuitRequested; }

    // android.net.NetworkCapabilities constants (fixed by the platform's API).
    static constexpr jint kCapabilityInternet = 12;
    static constexpr jint kTransportCellular = 0;
    static constexpr const char* kActivityClass = "com/brivo/kickline/KicklineActivity";

private:
    JniHost* m_Host;
    Log* m_Log;
    std::unique_ptr<JniHost> m_OwnedHost;
    Current<AssetLister>::Token m_ListerToken;
    bool m_QuitRequested = false;
    bool m_ScreenKeptOn = false;
};

}  // namespace kl
