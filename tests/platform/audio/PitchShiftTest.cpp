/*
 * Checks that shifting the pitch of a tone keeps its number of cycles while its length changes by
 * 1 / pitch, and that unusable pitches give no samples. A generated tone goes through the
 * byte-based shifter, and counting zero crossings before and after stands in for measuring
 * frequency.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio/PitchShift.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

/// One second of a 441 Hz tone, 16-bit mono.
std::vector<Sint16> Tone() {
    // 44100 / 441 gives exactly 100 samples per cycle, and the peak of 12000 stays well inside the
    // 16-bit range.
    std::vector<Sint16> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<Sint16>(
            12000.0 * std::sin(2.0 * kPi * 441.0 * static_cast<double>(i) / kRate));
    return samples;
}

// Counts steps from negative to non-negative, one per cycle. The rise at sample 0 has no sample
// before it, so the 441 cycles of the tone count as 440. Empty input gives 0.
int RisingZeroCrossings(const std::vector<Sint16>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

// The shifter takes and returns bytes, so sizes are converted both ways. A refused pitch arrives
// as an empty vector, and the copy is then skipped because its data pointer may be null.
std::vector<Sint16> Shift(const std::vector<Sint16>& in, float pitch) {
    const kl::SampleFormat mono{AUDIO_S16SYS, 1, kRate};
    const auto bytes = kl::PitchShift(reinterpret_cast<const std::uint8_t*>(in.data()),
                                      in.size() * sizeof(Sint16), mono, pitch);
    std::vector<Sint16> out(bytes.size() / sizeof(Sint16));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(Sint16));
    return out;
}

TEST(PitchShift, KeepsTheCyclesAndScalesTheLength) {
    const auto tone = Tone();
    const int cycles = RisingZeroCrossings(tone);
    for (const float pitch : {2.0f, 0.5f, 1.5f}) {
        SCOPED_TRACE(pitch);
        const auto out = Shift(tone, pitch);
        // The tolerance is 1% of the input length: at pitch 2 the result must be 22050 samples,
        // give or take 441.
        EXPECT_NEAR(static_cast<double>(out.size()), kRate / pitch, kRate * 0.01);
        // The same cycles in 1 / pitch of the time: the tone is `pitch` times as high.
        EXPECT_NEAR(RisingZeroCrossings(out), cycles, 2);
    }
}

TEST(PitchShift, RefusesAPitchThatIsNotPositive) {
    const auto tone = Tone();
    EXPECT_TRUE(Shift(tone, 0.0f).empty());
    EXPECT_TRUE(Shift(tone, -1.0f).empty());
    // NaN compares false with everything, so a plain "pitch <= 0" test would let it through.
    EXPECT_TRUE(Shift(tone, std::nanf("")).empty());
}

}  // namespace
