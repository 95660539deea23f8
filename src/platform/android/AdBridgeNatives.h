/*
 * Declares the C entry points through which the Java bridge reports back to the native advertising
 * service. Each takes first the handle that the service gave the bridge when creating it. Where a
 * second jlong follows, it is the number of the request or show being answered, and it selects the
 * callbacks to run.
 */
#pragma once

#include <jni.h>

// The native methods of com.brivo.kickline.AdBridge (registered by their JNI names).
extern "C" {

// Has no request or show number; the string is a network name or an error, depending on the
// boolean.
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeInitialised(JNIEnv*, jclass, jlong,
                                                                          jboolean, jstring);
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeResponse(JNIEnv*, jclass, jlong,
                                                                       jlong, jstring, jstring);
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeRequestError(JNIEnv*, jclass, jlong,
                                                                           jlong, jstring);
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeOpened(JNIEnv*, jclass, jlong, jlong,
                                                                     jstring, jstring);
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeRewarded(JNIEnv*, jclass, jlong,
                                                                       jlong, jstring, jstring);
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeClosed(JNIEnv*, jclass, jlong, jlong,
                                                                     jstring, jstring);
JNIEXPORT void JNICALL Java_com_brivo_kickline_AdBridge_nativeShowError(JNIEnv*, jclass, jlong,
                                                                        jlong, jstring);

}  // extern "C"
