#pragma once

#include <jni.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdService.h"
#include "platform/android/JniHost.h"

namespace kl {

class Log;

/// The advertising service on the phone, through our Java class `com.brivo.kickline.AdBridge`
/// over the service's own library. Calls go out on the main thread; the answers come back on
/// the library's threads through the bridge's native methods, which only queue them, and
/// `Deliver` runs them on the main thread in the order they came. A Java call that throws is
/// cleared and logged, and the operation's failure callback follows as any answer would.
class AndroidAdService : public AdService {
public:
    static constexpr const char* kBridgeClass = "com/brivo/kickline/AdBridge";

    /// Makes the Java bridge for the host's activity; without it every operation fails (logged).
    /// `log` may be null; the host and the log must outlive the service.
    AndroidAdService(JniHost& host, Log* log);
    /// The same, owning its host (the phone's build hands it SDL's).
    AndroidAdService(std::unique_ptr<JniHost> host, Log* log);
    /// Detaches the Java bridge first, so no answer can reach the service once it is gone.
    ~AndroidAdService() override;
    AndroidAdService(const AndroidAdService&) = delete;
    AndroidAdService& operator=(const AndroidAdService&) = delete;

    void Initialise(const std::string& appKey,
                    std::function<void(const std::string& network)> onSuccess,
                    std::function<void(const std::string& error)> onFailure) override;
    void RequestRewarded(const std::string& zoneId, AdRequestCallbacks callbacks) override;
    void ShowRewarded(const std::string& responseId, AdShowCallbacks callbacks) override;
    void HideBanner() override;
    void Deliver() override;

    bool BridgeReady() const { return m_Bridge != nullptr; }

    enum class ShowEvent { Opened, Rewarded, Closed };

    // The native methods' side: any thread, queueing only. `handle` is what the bridge was made
    // with; null when it names no service.
    static AndroidAdService* FromHandle(jlong handle);
    void PostInitialised(bool succeeded, std::string text);
    void PostResponse(jlong request, AdInfo info);
    void PostRequestError(jlong request, AdError error);
    void PostShowEvent(jlong show, ShowEvent event, AdInfo info);
    void PostShowError(jlong show, AdError error);

private:
    struct Showing {
        AdShowCallbacks callbacks;
        bool rewarded = false;
    };

    jlong Handle() const;
    void OnShowEvent(jlong show, ShowEvent event, const AdInfo& info);

    std::unique_ptr<JniHost> m_OwnedHost;  // first: the service's last calls need it
    JniHost* m_Host;
    Log* m_Log;
    jobject m_Bridge = nullptr;  // global reference
    jmethodID m_Initialise = nullptr;
    jmethodID m_RequestRewarded = nullptr;
    jmethodID m_ShowRewarded = nullptr;
    jmethodID m_HideBanner = nullptr;
    jmethodID m_Detach = nullptr;

    // Main thread only.
    jlong m_NextId = 1;
    std::function<void(const std::string&)> m_OnInitialised;
    std::function<void(const std::string&)> m_OnInitialiseFailed;
    std::map<jlong, AdRequestCallbacks> m_Requests;
    std::map<jlong, Showing> m_Shows;

    AdCallbackQueue m_Queue;
};

}  // namespace kl
