#pragma once

namespace kl {
class Object;
}

/// Whether an element's screen (the outermost canvas above it, or the element itself outside a
/// canvas) is still arriving: an entry animation or entry move in it is waiting for its delay
/// or running. Endless motions (pulse, rotation, swing, spin) do not count: a screen carrying
/// them is at rest as far as a press is concerned.
class MotionState {
public:
    static bool Settling(const kl::Object& object);
};
