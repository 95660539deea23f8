/*
 * Carries the game's advertising calls over JNI to a Java bridge object and brings the answers
 * back to the callbacks stored here. Requests and shows draw their numbers from one counter; the
 * number goes out with the call and returns with the answer to find its map entry. Answers may be
 * posted from other threads, but the maps are touched only by the outgoing calls and by what
 * Deliver runs, so both must stay on the main thread. Where a call has callbacks, a failed JNI
 * step is posted as an ordinary error answer.
 */
#include "platform/android/AndroidAdService.h"

#include <cstdint>
#include <utility>

#include "platform/android/JniHost.h"
#include "platform/android/JniSteps.h"
#include "platform/core/Log.h"

namespace kl {

// Finds the bridge class and its methods, then creates the bridge with the activity and this
// service's handle. If the steps fail, it returns without setting m_Bridge, and later calls report
// that there is no bridge.
AndroidAdService::AndroidAdService(JniHost& host, Log* log) : m_Host(&host), m_Log(log) {
    JniSteps j(host.Env(), log, "advertising bridge");
    const LocalRef activity(j.Env(), j.Ok() ? host.Activity() : nullptr);
    if (!activity) j.Fail("activity", "no activity");
    const LocalRef cls = j.FindClass(kBridgeClass);
    const jmethodID make = j.Method(cls, "<init>", "(Landroid/app/Activity;J)V");
    m_Initialise = j.Method(cls, "initialise", "(Ljava/lang/String;)V");
    m_RequestRewarded = j.Method(cls, "requestRewarded", "(Ljava/lang/String;J)V");
    m_ShowRewarded = j.Method(cls, "showRewarded", "(Ljava/lang/String;J)V");
    m_HideBanner = j.Method(cls, "hideBanner", "()V");
    m_Detach = j.Method(cls, "detach", "()V");
    const LocalRef bridge = j.New(cls, make, activity.get(), Handle());
    if (!j.Ok()) return;
    // The local reference ends with this scope; the global one keeps the bridge alive until the
    // destructor deletes it.
    m_Bridge = j.Env()->NewGlobalRef(bridge.get());
}

AndroidAdService::AndroidAdService(std::unique_ptr<JniHost> host, Log* log)
    : AndroidAdService(*host, log) {
    // The first constructor has already stored the host's address. Moving the unique_ptr changes
    // the owner but not that address, so m_Host stays valid.
    m_OwnedHost = std::move(host);
}

AndroidAdService::~AndroidAdService() {
    if (!m_Bridge) return;
    JNIEnv* env = m_Host->Env();
    if (!env) return;  // no thread to ask on: the reference goes with the process
    JniSteps j(env, m_Log, "advertising bridge detach");
    j.Name(m_Detach, "detach");
    // Java holds this object's raw address, so the detach call is made while the object is still
    // whole, and before the reference it goes through is deleted.
    j.CallVoid(m_Bridge, m_Detach);
    env->DeleteGlobalRef(m_Bridge);
}

// The address itself is the handle, so the service must stay where it is for as long as the bridge
// can call back. FromHandle reverses the conversion.
jlong AndroidAdService::Handle() const {
    return static_cast<jlong>(reinterpret_cast<std::uintptr_t>(this));
}

AndroidAdService* AndroidAdService::FromHandle(jlong handle) {
    return reinterpret_cast<AndroidAdService*>(static_cast<std::uintptr_t>(handle));
}

void AndroidAdService::Initialise(const std::string& appKey,
                                  std::function<void(const std::string& network)> onSuccess,
                                  std::function<void(const std::string& error)> onFailure) {
    // A second Initialise replaces these callbacks, and an earlier answer still in the queue then
    // reaches the new ones.
    m_OnInitialised = std::move(onSuccess);
    m_OnInitialiseFailed = std::move(onFailure);
    JniSteps j(m_Host->Env(), m_Log, "advertising initialise");
    j.Name(m_Initialise, "initialise");
    if (!m_Bridge) j.Fail("bridge", "no advertising bridge");
    const LocalRef key = j.String(appKey);
    j.CallVoid(m_Bridge, m_Initialise, key.get());
    if (!j.Ok()) PostInitialised(false, j.Error());
}

void AndroidAdService::RequestRewarded(const std::string& zoneId, AdRequestCallbacks callbacks) {
    const jlong id = m_NextId++;
    JniSteps j(m_Host->Env(), m_Log, "rewarded video request");
    j.Name(m_RequestRewarded, "requestRewarded");
    if (!m_Bridge) j.Fail("bridge", "no advertising bridge");
    const LocalRef zone = j.String(zoneId);
    j.CallVoid(m_Bridge, m_RequestRewarded, zone.get(), id);
    // Storing after the Java call loses no early answer, because answers are only queued and look
    // for the entry during Deliver. The entry is added on failure too, since the error posted
    // below needs its callback.
    m_Requests.emplace(id, std::move(callbacks));
    if (!j.Ok()) PostRequestError(id, AdError{j.Error()});
}

void AndroidAdService::ShowRewarded(const std::string& responseId, AdShowCallbacks callbacks) {
    const jlong id = m_NextId++;
    JniSteps j(m_Host->Env(), m_Log, "rewarded video show");
    j.Name(m_ShowRewarded, "showRewarded");
    if (!m_Bridge) j.Fail("bridge", "no advertising bridge");
    const LocalRef response = j.String(responseId);
    j.CallVoid(m_Bridge, m_ShowRewarded, response.get(), id);
    m_Shows.emplace(id, Showing{std::move(callbacks)});
    if (!j.Ok()) PostShowError(id, AdError{j.Error()});
}

void AndroidAdService::HideBanner() {
    JniSteps j(m_Host->Env(), m_Log, "hide banner");
    j.Name(m_HideBanner, "hideBanner");
    if (!m_Bridge) j.Fail("bridge", "no advertising bridge");
    j.CallVoid(m_Bridge, m_HideBanner);
}

void AndroidAdService::Deliver() {
    m_Queue.RunAll();
}

// --- answers: queued on whatever thread they come, run by Deliver on the main thread ---

void AndroidAdService::PostInitialised(bool succeeded, std::string text) {
    m_Queue.Post([this, succeeded, text = std::move(text)] {
        const auto& callback = succeeded ? m_OnInitialised : m_OnInitialiseFailed;
        if (callback) callback(text);
    });
}

void AndroidAdService::PostResponse(jlong request, AdInfo info) {
    m_Queue.Post([this, request, info = std::move(info)] {
        const auto it = m_Requests.find(request);
        if (it == m_Requests.end()) return;  // answered already
        // The callback is moved out and the entry erased before it runs, so it may start another
        // request and change the map freely.
        auto callback = std::move(it->second.onResponse);
        m_Requests.erase(it);
        if (callback) callback(info);
    });
}

void AndroidAdService::PostRequestError(jlong request, AdError error) {
    m_Queue.Post([this, request, error = std::move(error)] {
        const auto it = m_Requests.find(request);
        if (it == m_Requests.end()) return;
        auto callback = std::move(it->second.onRequestError);
        m_Requests.erase(it);
        if (callback) callback(error);
    });
}

void AndroidAdService::PostShowEvent(jlong show, ShowEvent event, AdInfo info) {
    m_Queue.Post([this, show, event, info = std::move(info)] { OnShowEvent(show, event, info); });
}

void AndroidAdService::PostShowError(jlong show, AdError error) {
    m_Queue.Post([this, show, error = std::move(error)] {
        const auto it = m_Shows.find(show);
        if (it == m_Shows.end()) return;
        auto callback = std::move(it->second.callbacks.onShowError);
        // Any event for this show delivered later finds no entry and is ignored.
        m_Shows.erase(it);
        if (callback) callback(error);
    });
}

void AndroidAdService::OnShowEvent(jlong show, ShowEvent event, const AdInfo& info) {
    const auto it = m_Shows.find(show);
    if (it == m_Shows.end()) return;  // closed already
    std::function<void(const AdInfo&)> callback;
    switch (event) {
        case ShowEvent::Opened:
            // Copied, not moved, because the entry stays in the map until the close or an error.
            callback = it->second.callbacks.onOpened;
            break;
        case ShowEvent::Rewarded:
            // The reward is paid once per shown video, however often the library says so.
            if (it->second.rewarded) return;
            // Set before the callback runs. For the events opened, rewarded, rewarded, closed, the
            // game hears opened, rewarded, closed.
            it->second.rewarded = true;
            callback = it->second.callbacks.onRewarded;
            break;
        case ShowEvent::Closed:
            callback = std::move(it->second.callbacks.onClosed);
            m_Shows.erase(it);
            break;
    }
    if (callback) callback(info);
}

}  // namespace kl
