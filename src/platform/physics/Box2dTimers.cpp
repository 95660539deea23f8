#include "platform/physics/Box2dTimers.h"

#include <box2d/b2_timer.h>

// Box2D's world step times its phases for b2World::GetProfile, reading the clock about ten
// times a step: a sixth of a headless simulation. Nothing here reads the profile, so these
// no-op definitions take the timer's place in every desktop build (CMake sets
// KL_QUIET_BOX2D_TIMERS): the static Box2D built from source leaves its b2_timer.cpp out, and
// the shared Debian library, which cannot be built without it, calls its timer through the
// dynamic linker, which finds these first. The phone's build keeps Box2D's own timers. The
// profile then reads zero.
#if KL_QUIET_BOX2D_TIMERS

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}

namespace kl {
bool Box2dTimersQuiet() {
    return true;
}
}  // namespace kl

#else

namespace kl {
bool Box2dTimersQuiet() {
    return false;
}
}  // namespace kl

#endif
