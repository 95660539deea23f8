/*
 * Builds a complete WAV image by appending a 44-byte header field by field and then the samples.
 * The input is checked and cut to whole frames before anything is written, because both size
 * fields come from the trimmed length.
 */
#include "platform/audio/PcmWav.h"

#include <limits>

namespace kl {
namespace {

constexpr std::size_t kHeaderBytes = 44;

// Low byte first whatever the machine's byte order, as RIFF requires: 22050 (0x5622) in 2 bytes
// becomes 0x22, 0x56.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array type takes only four-letter literals; their terminating zero is not copied.
void Tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<std::uint8_t> PcmWav(const std::uint8_t* samples, std::size_t bytes,
                                 const SampleFormat& format) {
    constexpr std::uint32_t kBytesPerSample = 2;
    // Leaving room for the header keeps the RIFF size below from wrapping in 32 bits.
    if (!samples || bytes == 0 || format.format != AUDIO_S16LSB || format.channels <= 0 ||
        format.rate <= 0 || bytes > std::numeric_limits<std::uint32_t>::max() - kHeaderBytes)
        return {};
    const auto channels = static_cast<std::uint32_t>(format.channels);
    const auto rate = static_cast<std::uint32_t>(format.rate);
    const std::uint32_t frame = channels * kBytesPerSample;
    // Whole frames only: a torn last frame would be read as noise.
    const auto data = static_cast<std::uint32_t>(bytes - bytes % frame);
    if (data == 0) return {};
    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + data);
    Tag(out, "RIFF");
    // Counts what follows this field: 1000 bytes of samples give 1036.
    Put(out, static_cast<std::uint32_t>(kHeaderBytes - 8) + data, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put(out, 16, 4);  // the size of a plain PCM format block
    Put(out, 1, 2);   // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * frame, 4);  // bytes per second
    Put(out, frame, 2);
    Put(out, 8 * kBytesPerSample, 2);
    Tag(out, "data");
    Put(out, data, 4);
    out.insert(out.end(), samples, samples + data);
    return out;
}

}  // namespace kl
