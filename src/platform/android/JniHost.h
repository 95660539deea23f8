#pragma once

#include <jni.h>

namespace kl {

/// What the Android glue needs from the engine's Java side, handed over by a thin adapter over
/// SDL (`SdlJniHost`) on the phone and by a fake in tests. Called on the game's main thread.
class JniHost {
public:
    virtual ~JniHost() = default;
    /// The calling thread's environment, or null when there is none.
    virtual JNIEnv* Env() = 0;
    /// The activity the game runs in as a new local reference (the caller deletes it), or null.
    virtual jobject Activity() = 0;
};

}  // namespace kl
