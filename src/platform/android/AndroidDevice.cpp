/*
 * Answers the game's questions to the phone by chaining JNI calls through a JniSteps that each JNI
 * method makes for itself. Once a step fails, the later ones do nothing and return null or false,
 * so a chain runs on without a check after each step; the outcome is read from Ok, or from a null
 * reference where null is itself an answer. The host's Activity is asked outside those steps, so
 * Ok is checked before it. References from Java are held in LocalRef, which deletes them on
 * return.
 */
#include "platform/android/AndroidDevice.h"

#include <algorithm>

#include "platform/android/JniHost.h"
#include "platform/android/JniSteps.h"
#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"

namespace kl {

// Works down from the activity to the connectivity service, the active network and its
// capabilities, giving NotReachable at the first one missing. On mobile data with internet both
// questions below answer true, giving CarrierDataNetwork; on Wi-Fi the transport question answers
// false, giving LocalAreaNetwork.
Reachability AndroidDevice::InternetReachability() const {
    JniSteps j(m_Host->Env(), m_Log, "internet reachability");
    if (!j.Ok()) return Reachability::NotReachable;
    // The host hands over a new local reference, so it is wrapped at once and deleted on every way
    // out.
    const LocalRef activity(j.Env(), m_Host->Activity());
    if (!activity) {
        j.Fail("activity", "no activity");
        return Reachability::NotReachable;
    }
    const LocalRef context = j.FindClass("android/content/Context");
    const jmethodID getSystemService =
        j.Method(context, "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;");
    const LocalRef serviceName = j.String("connectivity");
    const LocalRef manager = j.CallObject(activity.get(), getSystemService, serviceName.get());
    if (!manager) return Reachability::NotReachable;

    const LocalRef managerClass = j.FindClass("android/net/ConnectivityManager");
    const jmethodID getActiveNetwork =
        j.Method(managerClass, "getActiveNetwork", "()Landroid/net/Network;");
    const jmethodID getCapabilities =
        j.Method(managerClass, "getNetworkCapabilities",
                 "(Landroid/net/Network;)Landroid/net/NetworkCapabilities;");
    const LocalRef network = j.CallObject(manager.get(), getActiveNetwork);
    // With no active network Java answers null without throwing, so being offline returns here and
    // logs nothing.
    if (!network) return Reachability::NotReachable;
    const LocalRef capabilities = j.CallObject(manager.get(), getCapabilities, network.get());
    if (!capabilities) return Reachability::NotReachable;

    const LocalRef capabilitiesClass = j.FindClass("android/net/NetworkCapabilities");
    const jmethodID hasCapability = j.Method(capabilitiesClass, "hasCapability", "(I)Z");
    const jmethodID hasTransport = j.Method(capabilitiesClass, "hasTransport", "(I)Z");
    // False also covers a failed step, because CallBoolean gives false then.
    if (!j.CallBoolean(capabilities.get(), hasCapability, kCapabilityInternet))
        return Reachability::NotReachable;
    const bool cellular = j.CallBoolean(capabilities.get(), hasTransport, kTransportCellular);
    // A failed transport question also reads as false and would pass for a local network, so Ok
    // has to be asked before the answer is used.
    if (!j.Ok()) return Reachability::NotReachable;
    return cellular ? Reachability::CarrierDataNetwork : Reachability::LocalAreaNetwork;
}

void AndroidDevice::KeepScreenOn(bool on) {
    // m_ScreenKeptOn starts false, so a first call with false returns without touching Java.
    if (on == m_ScreenKeptOn) return;
    JniSteps j(m_Host->Env(), m_Log, on ? "keep screen on" : "let screen dim");
    const LocalRef activityClass = j.FindClass(kActivityClass);
    const jmethodID keep = j.StaticMethod(activityClass, "keepScreenOn", "(Z)V");
    j.CallStaticVoid(activityClass, keep, on ? JNI_TRUE : JNI_FALSE);
    // Recorded only on success: after a failed call the old state stands, so the same wish tries
    // again next time instead of returning early above.
    if (j.Ok()) m_ScreenKeptOn = on;
}

std::vector<std::string> AndroidDevice::List(const std::string& dir) {
    JniSteps j(m_Host->Env(), m_Log, "list assets " + dir);
    if (!j.Ok()) return {};
    const LocalRef activity(j.Env(), m_Host->Activity());
    if (!activity) {
        j.Fail("activity", "no activity");
        return {};
    }
    const LocalRef context = j.FindClass("android/content/Context");
    const jmethodID getAssets =
        j.Method(context, "getAssets", "()Landroid/content/res/AssetManager;");
    const LocalRef manager = j.CallObject(activity.get(), getAssets);
    const LocalRef managerClass = j.FindClass("android/content/res/AssetManager");
    const jmethodID list =
        j.Method(managerClass, "list", "(Ljava/lang/String;)[Ljava/lang/String;");
    const LocalRef folder = j.String(dir);
    const LocalRef names = j.CallObject(manager.get(), list, folder.get());
    std::vector<std::string> out = j.Texts(names);
    // Sorted by byte value, so the result does not depend on the order in which Java lists the
    // names.
    std::sort(out.begin(), out.end());
    // Texts can stop partway when Java throws. The names gathered by then are dropped, so the
    // caller gets a whole listing or an empty one.
    return j.Ok() ? out : std::vector<std::string>{};
}

LocalDateTime AndroidDevice::Now() const {
    return DesktopDevice::LocalNow();
}

bool AndroidDevice::OpenUrl(const std::string& url) {
    JniSteps j(m_Host->Env(), m_Log, "open " + url);
    // Tested before any Java call is made, but after the steps object exists, so that Fail can log
    // the refusal.
    if (!DesktopDevice::IsOpenableUrl(url)) {
        j.Fail("address", "not an http or https address");
        return false;
    }
    if (!j.Ok()) return false;
    const LocalRef activity(j.Env(), m_Host->Activity());
    if (!activity) {
        j.Fail("activity", "no activity");
        return false;
    }
    const LocalRef intentClass = j.FindClass("android/content/Intent");
    const LocalRef uriClass = j.FindClass("android/net/Uri");
    const LocalRef activityClass = j.FindClass("android/app/Activity");
    const LocalRef action = j.StaticObjectField(intentClass, "ACTION_VIEW", "Ljava/lang/String;");
    const jmethodID parse =
        j.StaticMethod(uriClass, "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
    const LocalRef address = j.String(url);
    const LocalRef uri = j.CallStaticObject(uriClass, parse, address.get());
    const jmethodID make =
        j.Method(intentClass, "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V");
    const LocalRef intent = j.New(intentClass, make, action.get(), uri.get());
    const jmethodID start = j.Method(activityClass, "startActivity", "(Landroid/content/Intent;)V");
    j.CallVoid(activity.get(), start, intent.get());
    // Starting an activity returns nothing to test. When no application takes the intent Java
    // throws, the step fails, and this gives false.
    return j.Ok();
}

bool AndroidDevice::OpenStorePage(const std::string& storeLink, const std::string& storePackage) {
    JniSteps j(m_Host->Env(), m_Log, "store page");
    // Fail keeps only the first failure, so with no Java environment that earlier reason stays the
    // logged one.
    if (storeLink.empty() || storePackage.empty()) j.Fail("settings", "no store link or package");
    if (!j.Ok()) return false;
    // 1. new Intent()
    const LocalRef intentClass = j.FindClass("android/content/Intent");
    const LocalRef intent = j.New(intentClass, j.Method(intentClass, "<init>", "()V"));
    // 2. setAction(Intent.ACTION_EDIT)
    const LocalRef action = j.StaticObjectField(intentClass, "ACTION_EDIT", "Ljava/lang/String;");
    const jmethodID setAction =
        j.Method(intentClass, "setAction", "(Ljava/lang/String;)Landroid/content/Intent;");
    // The intent's setters return the same intent for chaining. That extra reference is not needed
    // and is deleted at the end of the statement.
    j.CallObject(intent.get(), setAction, action.get());
    // 3. setData(Uri.parse(store link))
    const LocalRef uriClass = j.FindClass("android/net/Uri");
    const jmethodID parse =
        j.StaticMethod(uriClass, "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
    const LocalRef link = j.String(storeLink);
    const LocalRef uri = j.CallStaticObject(uriClass, parse, link.get());
    const jmethodID setData =
        j.Method(intentClass, "setData", "(Landroid/net/Uri;)Landroid/content/Intent;");
    j.CallObject(intent.get(), setData, uri.get());
    // 4. setPackage(store client): only the store's own application takes it.
    const jmethodID setPackage =
        j.Method(intentClass, "setPackage", "(Ljava/lang/String;)Landroid/content/Intent;");
    const LocalRef package = j.String(storePackage);
    j.CallObject(intent.get(), setPackage, package.get());
    // 5. the current activity's startActivity(intent)
    if (!j.Ok()) return false;
    const LocalRef activity(j.Env(), m_Host->Activity());
    if (!activity) {
        j.Fail("activity", "no activity");
        return false;
    }
    const LocalRef activityClass = j.FindClass("android/app/Activity");
    const jmethodID start = j.Method(activityClass, "startActivity", "(Landroid/content/Intent;)V");
    j.CallVoid(activity.get(), start, intent.get());
    return j.Ok();
}

}  // namespace kl
