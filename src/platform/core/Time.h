#pragma once

#include <cstdint>

namespace kl {

/// Game clock. `time` and `deltaTime` are scaled by `timeScale`; a time scale of 0 stops the
/// clock, the physics steps and every timed wait. `unscaledDeltaTime` is the clamped real step.
struct Time {
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaxFrameStep = 1.0 / 3.0;

    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double timeScale = 1.0;
    double fixedTime = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    /// Scaled time not yet taken by a fixed step; a recorded match starts from it.
    double fixedBacklog = 0.0;
};

}  // namespace kl
