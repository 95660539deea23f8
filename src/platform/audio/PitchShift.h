#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kl {

/// The layout of decoded samples: SDL's sample format, interleaved channels, frames per second.
struct SampleFormat {
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
    int rate = 44100;
};

/// Samples that sound `pitch` times as high (and last 1 / `pitch` as long) when played at the
/// same rate: the input is read as if recorded at `pitch` × the rate and resampled back by
/// SDL's converter. Empty when the converter refuses the format or the pitch is not positive.
std::vector<std::uint8_t> PitchShift(const std::uint8_t* samples, std::size_t bytes,
                                     const SampleFormat& format, float pitch);

}  // namespace kl
