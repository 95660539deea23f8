#include "platform/android/SdlJniHost.h"

#include <SDL_system.h>

namespace kl {

JNIEnv* SdlJniHost::Env() {
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

jobject SdlJniHost::Activity() {
    // A new local reference, as JniHost promises: SDL leaves it to the caller to delete.
    return static_cast<jobject>(SDL_AndroidGetActivity());
}

}  // namespace kl
