#pragma once

namespace kl {

/// Whether Box2D's profile timers are no-ops in this build (see Box2dTimers.cpp).
bool Box2dTimersQuiet();

}  // namespace kl
