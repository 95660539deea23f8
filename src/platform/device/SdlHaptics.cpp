/*
 * Sends each pulse, with its strength clamped to 0 to 1, to the first haptic device SDL lists and
 * to the pads callback, whichever of them exist.
 */
#include "platform/device/SdlHaptics.h"

#include <algorithm>

namespace kl {

SdlHaptics::SdlHaptics(std::function<void(float, int)> alsoPads) : m_Pads(std::move(alsoPads)) {
    m_Ready = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!m_Ready || SDL_NumHaptics() < 1) return;
    m_Device.reset(SDL_HapticOpen(0));
    // A device without rumble support is dropped, so Pulse skips it.
    if (m_Device && SDL_HapticRumbleInit(m_Device.get()) != 0) m_Device.reset();
}

SdlHaptics::~SdlHaptics() {
    // Released explicitly, because the member would otherwise outlive the subsystem shut down
    // below.
    m_Device.reset();
    if (m_Ready) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Pulse(float strength, int milliseconds) {
    const float s = std::clamp(strength, 0.0f, 1.0f);
    if (m_Device) SDL_HapticRumblePlay(m_Device.get(), s, static_cast<Uint32>(milliseconds));
    if (m_Pads) m_Pads(s, milliseconds);
}

}  // namespace kl
