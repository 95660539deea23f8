// The native methods of com.brivo.kickline.AdBridge. They run on the advertising library's
// threads: each copies its strings and queues the answer for the main thread, nothing more.
// tools/android/check_natives.py checks these against the Java declarations.

#include "platform/android/AdBridgeNatives.h"

#include "platform/android/AndroidAdService.h"
#include "platform/android/JniSteps.h"

namespace {

using kl::AndroidAdService;

// Copies both Java strings while the native call is still in progress. The local references end
// when that call returns, but the queued answer is run later.
kl::AdInfo Info(JNIEnv* env, jstring responseId, jstring zoneId) {
    return {kl::JniSteps::Text(env, responseId), kl::JniSteps::Text(env, zoneId)};
}

// Common path of the opened, rewarded and closed events. A show error carries a message in place
// of the two identifiers, so it does not pass through here.
void ShowEvent(JNIEnv* env, jlong handle, jlong show, AndroidAdService::ShowEvent event,
               jstring responseId, jstring zoneId) {
    // A handle of 0 becomes a null pointer and the event is dropped. Any other value is used as an
    // address, so it must belong to a service that still exists.
    if (auto* service = AndroidAdService::FromHandle(handle))
        service->PostShowEvent(show, event, Info(env, responseId, zoneId));
}

}  // namespace

extern "C" {

// The boolean decides which callback receives the text: the success callback takes it as a network
// name, the failure callback as an error. No request number comes with it, so the answer goes to
// the callbacks stored by the latest Initialise.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeInitialised(JNIEnv* env, jclass,
                                                                          jlong handle,
                                                                          jboolean succeeded,
                                                                          jstring text) {
    if (auto* service = AndroidAdService::FromHandle(handle))
        service->PostInitialised(succeeded == JNI_TRUE, kl::JniSteps::Text(env, text));
}

// The request number is the one RequestRewarded passed to Java, brought back so that the answer
// can find its callbacks.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeResponse(JNIEnv* env, jclass,
                                                                       jlong handle, jlong request,
                                                                       jstring responseId,
                                                                       jstring zoneId) {
    if (auto* service = AndroidAdService::FromHandle(handle))
        service->PostResponse(request, Info(env, responseId, zoneId));
}

// Competes with nativeResponse for the same entry: whichever is delivered first removes it, and
// the other then finds nothing and is ignored.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeRequestError(JNIEnv* env, jclass,
                                                                           jlong handle,
                                                                           jlong request,
                                                                           jstring message) {
    if (auto* service = AndroidAdService::FromHandle(handle))
        service->PostRequestError(request, {kl::JniSteps::Text(env, message)});
}

// Leaves the show's entry in place, because the reward and the close are looked up later under the
// same number.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeOpened(JNIEnv* env, jclass,
                                                                     jlong handle, jlong show,
                                                                     jstring responseId,
                                                                     jstring zoneId) {
    ShowEvent(env, handle, show, AndroidAdService::ShowEvent::Opened, responseId, zoneId);
}

// A repeated reward is filtered at delivery, not here, so the calling thread touches no show
// state.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeRewarded(JNIEnv* env, jclass,
                                                                       jlong handle, jlong show,
                                                                       jstring responseId,
                                                                       jstring zoneId) {
    ShowEvent(env, handle, show, AndroidAdService::ShowEvent::Rewarded, responseId, zoneId);
}

// Ends the show once delivered. A reward counts only if it was queued before the close, since a
// later one finds no entry.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeClosed(JNIEnv* env, jclass,
                                                                     jlong handle, jlong show,
                                                                     jstring responseId,
                                                                     jstring zoneId) {
    ShowEvent(env, handle, show, AndroidAdService::ShowEvent::Closed, responseId, zoneId);
}

// Also ends the show, so a close delivered after it for the same number is dropped.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeShowError(JNIEnv* env, jclass,
                                                                        jlong handle, jlong show,
                                                                        jstring message) {
    if (auto* service = AndroidAdService::FromHandle(handle))
        service->PostShowError(show, {kl::JniSteps::Text(env, message)});
}

}  // extern "C"
