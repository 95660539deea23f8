/*
 * Changes pitch by resampling: the converter is told the samples have a scaled rate and brings
 * them back to the real one. Each refusal or failure returns an empty vector.
 */
#include "platform/audio/PitchShift.h"

#include <cmath>
#include <cstring>

namespace kl {

std::vector<std::uint8_t> PitchShift(const std::uint8_t* samples, std::size_t bytes,
                                     const SampleFormat& f, float pitch) {
    std::vector<std::uint8_t> out;
    // At 22050 Hz and pitch 2 this is 44100, so conversion back to 22050 halves the frames.
    const double sourceRate = std::round(static_cast<double>(f.rate) * pitch);
    // The negated comparison also turns away NaN.
    if (!(pitch > 0.0f) || sourceRate < 1.0 || sourceRate > 1e7 || bytes == 0 ||
        bytes > static_cast<std::size_t>(SDL_MAX_SINT32 / 16))
        return out;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, f.format, static_cast<Uint8>(f.channels),
                          static_cast<int>(sourceRate), f.format, static_cast<Uint8>(f.channels),
                          f.rate) < 0)
        return out;
    cvt.len = static_cast<int>(bytes);
    // The converter works in place and needs `len_mult` times the input's room.
    out.resize(bytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(out.data(), samples, bytes);
    cvt.buf = out.data();
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    // The buffer was sized for the converter's work; only `len_cvt` bytes are result.
    out.resize(static_cast<std::size_t>(cvt.len_cvt));
    return out;
}

}  // namespace kl
