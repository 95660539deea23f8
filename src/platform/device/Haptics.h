#pragma once

#include <functional>
#include <vector>

namespace kl {

/// Short vibration pulses: the phone's vibrator, a game controller's rumble, or nothing.
class Haptics {
public:
    virtual ~Haptics() = default;
    /// A pulse of `strength` (0 to 1) lasting `milliseconds`; nothing where there is no motor.
    virtual void Pulse(float strength, int milliseconds) = 0;
};

/// Keeps every pulse asked for, for tests.
class RecordingHaptics : public Haptics {
public:
    struct Entry {
        float strength;
        int milliseconds;
    };
    void Pulse(float strength, int milliseconds) override {
        pulses.push_back({strength, milliseconds});
    }
    std::vector<Entry> pulses;
};

}  // namespace kl
