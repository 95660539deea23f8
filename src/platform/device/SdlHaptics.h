#pragma once

#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/device/Haptics.h"

namespace kl {

/// Pulses through SDL's haptic API on the device's own motor (the phone's vibrator is SDL's
/// first haptic device there) and, through `alsoPads`, on the controllers' rumble. Without a
/// motor it does nothing.
class SdlHaptics : public Haptics {
public:
    explicit SdlHaptics(std::function<void(float, int)> alsoPads = {});
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void Pulse(float strength, int milliseconds) override;

private:
    struct Closer {
        void operator()(SDL_Haptic* h) const { SDL_HapticClose(h); }
    };
    std::unique_ptr<SDL_Haptic, Closer> m_Device;
    std::function<void(float, int)> m_Pads;
    bool m_Ready = false;
};

}  // namespace kl
