#pragma once

namespace kl {
class Object;
}

/// Whether an element is still on its way into place: an entry animation or entry move on it
/// or on a parent is waiting for its delay or running. Endless motions (pulse, rotation, swing,
/// spin) do not count: an element carrying them is at rest as far as a press is concerned.
class MotionState {
public:
    static bool Settling(const kl::Object& object);
};
