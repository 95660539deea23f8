/*
 * Checks that raw 16-bit samples wrapped as a WAV come back unchanged from SDL's own reader, and
 * that input such a file cannot hold gives an empty result. The round trip fills a buffer, wraps
 * it, checks the size, then decodes it and compares format and bytes.
 */
#include "platform/audio/PcmWav.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kl::test {
namespace {

// Both sizes count bytes. A frame is channels * 2 bytes, so TornLastFrame has 1003 / 4 = 250 whole
// frames: 1000 bytes are kept and 3 dropped.
struct WavCase {
    const char* name;
    int channels;
    int rate;
    std::size_t bytes;     // samples handed over
    std::size_t expected;  // samples in the file: whole frames only
};

class PcmWavTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(PcmWavTest, ReadsBackThroughSdlAsTheSameSamples) {
    const WavCase& c = GetParam();
    std::vector<std::uint8_t> samples(c.bytes);
    // 37 is odd, so 256 neighbouring bytes all differ (11, 48, 85, ...) and a shifted or swapped
    // byte shows up.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::uint8_t>(i * 37 + 11);
    const std::vector<std::uint8_t> wav =
        PcmWav(samples.data(), samples.size(), {AUDIO_S16LSB, c.channels, c.rate});
    // 44 bytes are the RIFF header (12), the format chunk (24) and the data chunk's header (8).
    ASSERT_EQ(wav.size(), 44 + c.expected);

    SDL_AudioSpec spec{};
    Uint8* read = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the stream itself. The stream reads straight from wav, which must stay
    // alive during the call; the decoded buffer belongs to SDL and goes back through SDL_FreeWAV.
    ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec,
                             &read, &length),
              nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, c.channels);
    EXPECT_EQ(spec.freq, c.rate);
    // This has to stop the test on a mismatch, because the comparison below reads length bytes
    // from samples too.
    ASSERT_EQ(length, c.expected);
    EXPECT_TRUE(std::equal(read, read + length, samples.begin()));
    SDL_FreeWAV(read);
}

INSTANTIATE_TEST_SUITE_P(Formats, PcmWavTest,
                         ::testing::Values(WavCase{"Mono", 1, 22050, 1000, 1000},
                                           WavCase{"Stereo", 2, 44100, 4000, 4000},
                                           WavCase{"TornLastFrame", 2, 22050, 1003, 1000},
                                           WavCase{"OneFrame", 1, 8000, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each call spoils one thing in otherwise good input: sample type, byte order, channels, rate,
// size or pointer. A size of 1 is half of a 2-byte mono frame, so nothing is left to write.
TEST(PcmWav, RefusesWhatAWavOfItCannotHold) {
    const std::vector<std::uint8_t> samples(64, 1);
    EXPECT_TRUE(PcmWav(samples.data(), samples.size(), {AUDIO_F32LSB, 1, 22050}).empty());
    EXPECT_TRUE(PcmWav(samples.data(), samples.size(), {AUDIO_S16MSB, 1, 22050}).empty());
    EXPECT_TRUE(PcmWav(samples.data(), samples.size(), {AUDIO_S16LSB, 0, 22050}).empty());
    EXPECT_TRUE(PcmWav(samples.data(), samples.size(), {AUDIO_S16LSB, 1, 0}).empty());
    EXPECT_TRUE(PcmWav(samples.data(), 0, {AUDIO_S16LSB, 1, 22050}).empty());
    EXPECT_TRUE(PcmWav(samples.data(), 1, {AUDIO_S16LSB, 1, 22050}).empty()) << "no whole frame";
    EXPECT_TRUE(PcmWav(nullptr, 64, {AUDIO_S16LSB, 1, 22050}).empty());
}

}  // namespace
}  // namespace kl::test
