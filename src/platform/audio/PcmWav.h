#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/PitchShift.h"

namespace kl {

/// Decoded samples as a WAV file in memory (a RIFF header, then the samples as they are), for
/// SDL_mixer to play as music without decoding anything while it plays. 16-bit little-endian
/// samples only (what the mixer's device uses); empty for any other format, for no samples, or
/// for more than a WAV file can say.
std::vector<std::uint8_t> PcmWav(const std::uint8_t* samples, std::size_t bytes,
                                 const SampleFormat& format);

}  // namespace kl
