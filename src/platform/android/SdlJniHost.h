#pragma once

#include "platform/android/JniHost.h"

namespace kl {

/// The thin adapter on the phone: SDL's JNI environment for the calling thread and SDL's
/// activity. The only Android file that knows SDL; built for Android only.
class SdlJniHost : public JniHost {
public:
    JNIEnv* Env() override;
    jobject Activity() override;
};

}  // namespace kl
