/*
 * Runs the SDL_mixer backend on SDL's dummy driver and checks both what it reports and what it
 * really mixes. The fixture opens a fresh backend over the committed sounds for each test and
 * collects its log lines, so a test can count failures as well as see them. Volume, format and
 * music type are also read straight from SDL_mixer, whose state is global to the process; a
 * backend must therefore be closed before the next one opens. The muting tests listen to the mixed
 * buffers through a hook that runs on the audio thread. The last test uses no fixture, because it
 * needs the device to fail.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"
#include "platform/device/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(KL_TEST_ASSETS_DIR) / "sounds";

// Sorted because directory iteration has no fixed order; the tests then visit clips in the same
// order on each machine.
std::vector<std::string> CommittedClips() {
    std::vector<std::string> clips;
    for (const auto& f : fs::directory_iterator(kSounds))
        if (f.path().extension() == ".ogg") clips.push_back(f.path().stem().string());
    std::sort(clips.begin(), clips.end());
    return clips;
}

/// The SDL_mixer backend on SDL's dummy driver: mixed in real time, heard nowhere.
class MixerAudioTest : public ::testing::Test {
protected:
    kl::MixerAudio::Options Options(const fs::path& dir = kSounds) {
        kl::MixerAudio::Options o;
        o.soundsDir = dir;
        o.log = &log;
        o.output = kl::MixerAudio::Output::Dummy;
        return o;
    }
    // Closes the old backend before building the new one. A plain assignment would construct the
    // second while the first still had the mixer open.
    void Reopen(const fs::path& dir) {
        audio.reset();
        audio = std::make_unique<kl::MixerAudio>(Options(dir));
    }

    // Declared before the backend, which keeps a pointer to it: members are destroyed in reverse
    // order, so the log outlives its user.
    kl::Log log{kl::Log::Sink{}};
    std::unique_ptr<kl::MixerAudio> audio = std::make_unique<kl::MixerAudio>(Options());
};

TEST_F(MixerAudioTest, EveryCommittedClipLoadsAndPlaysAsAnEffectAndAsMusic) {
    const auto clips = CommittedClips();
    ASSERT_GE(clips.size(), 7u);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip);
        ASSERT_TRUE(audio->LoadEffect(clip));
        audio->PlayOneShot(clip, 1.0f);
        EXPECT_GE(audio->PlayingEffects(), 1);
        ASSERT_TRUE(audio->LoadMusic(clip));
        audio->PlayMusic(clip, true);
        EXPECT_TRUE(audio->MusicPlaying());
    }
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// Loads each clip through SDL_mixer, which converts it to the open device's format, so the peak is
// measured on the samples as they would be mixed. The fixture's backend must be open for this.
TEST_F(MixerAudioTest, CommittedClipsAreSmallAndLeaveHeadroomForTheMix) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // The samples are read as Sint16 below, which makes sense only in this format.
    ASSERT_EQ(format, AUDIO_S16SYS);
    std::uintmax_t bytes = 0;
    for (const auto& clip : CommittedClips()) {
        SCOPED_TRACE(clip);
        const fs::path file = kSounds / (clip + ".ogg");
        bytes += fs::file_size(file);
        const kl::UniqueChunk chunk(Mix_LoadWAV(file.string().c_str()));
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        // alen counts bytes, so 1000 bytes give 500 samples, over all channels together.
        std::vector<Sint16> samples(chunk->alen / sizeof(Sint16));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(Sint16));
        int peak = 0;
        for (const Sint16 v : samples)
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        // Overlapping sounds add up; a clip near full scale clips as soon as another joins it.
        EXPECT_LT(peak, 29205) << "peak above -1 dBFS";
        // Full scale is 32768: -1 dBFS is 32768 * 10^(-1/20), about 29205, and -20 dBFS is a tenth
        // of full scale, about 3276.
        EXPECT_GT(peak, 3276) << "quieter than -20 dBFS: barely heard";
    }
    EXPECT_LT(bytes, 1024u * 1024u) << "the sounds are a small part of the download";
}

/// Watches what the mixer hands the device: buffers mixed, and how many held any sound.
class MixWatch {
public:
    MixWatch() { Mix_SetPostMix(&MixWatch::Hook, this); }
    // Unhooks before the counters go, since the audio thread would otherwise call into a destroyed
    // object. A watch local to a test body ends before the fixture closes the mixer.
    ~MixWatch() { Mix_SetPostMix(nullptr, nullptr); }
    MixWatch(const MixWatch&) = delete;
    MixWatch& operator=(const MixWatch&) = delete;

    /// How many of the next `n` buffers held sound; -1 when the device stopped asking.
    int LoudOfNext(int n) {
        // Both counts are taken as starting points, so one watch can be asked again and again and
        // each answer covers only the buffers since that call.
        const int from = m_Buffers.load();
        const int loudFrom = m_Loud.load();
        const Uint64 giveUp = SDL_GetTicks64() + 5000;
        while (m_Buffers.load() < from + n) {
            // -1 fails a check for sound (> 0) as well as one for silence (== 0), so a stalled
            // device cannot pass as a muted one.
            if (SDL_GetTicks64() > giveUp) return -1;
            SDL_Delay(2);
        }
        return m_Loud.load() - loudFrom;
    }

private:
    static void Hook(void* self, Uint8* stream, int len) {
        auto& watch = *static_cast<MixWatch*>(self);
        // Silence in a signed sample format is all zero bytes, so a single other byte means sound.
        const bool loud = std::any_of(stream, stream + len, [](Uint8 b) { return b != 0; });
        // Counted before the buffer itself: once the waiting thread sees the new buffer count, the
        // loud count already includes that buffer.
        if (loud) ++watch.m_Loud;
        ++watch.m_Buffers;
    }
    std::atomic<int> m_Buffers{0};
    std::atomic<int> m_Loud{0};
};

struct MuteCase {
    const char* name;
    bool effect;
    bool music;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const MuteCase& c, std::ostream* os) {
    *os << c.name;
}

class Muting : public MixerAudioTest, public ::testing::WithParamInterface<MuteCase> {};

// Plays the sources, mutes, then restores full volume, listening to eight buffers each time. The
// sources are started only once, so sound after the mute proves they kept running through it.
TEST_P(Muting, SilencesTheMixAndFullVolumeBringsItBack) {
    MixWatch watch;
    if (GetParam().effect) audio->PlayOneShot("Cheer", 1.0f);
    if (GetParam().music) audio->PlayMusic("MenuMusic", true);
    EXPECT_GT(watch.LoudOfNext(8), 0);

    audio->SetMasterVolume(0.0f);
    watch.LoudOfNext(2);  // the buffer being mixed as the volume changed
    EXPECT_EQ(watch.LoudOfNext(8), 0);
    EXPECT_TRUE(!GetParam().music || audio->MusicPlaying()) << "muted, not stopped";

    audio->SetMasterVolume(1.0f);
    // Skips the buffers around the change, as after muting.
    watch.LoudOfNext(2);
    EXPECT_GT(watch.LoudOfNext(8), 0);
}

INSTANTIATE_TEST_SUITE_P(Sources, Muting,
                         ::testing::Values(MuteCase{"Effect", true, false},
                                           MuteCase{"Music", false, true},
                                           MuteCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three plays of one clip must count as three, so a repeat neither cuts off nor reuses the channel
// of the one before. Nothing is loaded beforehand; playing has to load the clip itself.
TEST_F(MixerAudioTest, EffectsOverlapOnTheirOwnChannels) {
    for (int i = 0; i < 3; ++i)
        audio->PlayOneShot("Cheer", 1.0f);
    EXPECT_EQ(audio->PlayingEffects(), 3);
}

TEST_F(MixerAudioTest, MusicReplacesItselfAndStops) {
    audio->PlayMusic("MenuMusic", true);
    EXPECT_TRUE(audio->MusicPlaying());
    audio->PlayMusic("MatchAmbience", false);
    EXPECT_TRUE(audio->MusicPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
    // Stopping with nothing playing must change nothing.
    audio->StopMusic();
    EXPECT_FALSE(audio->MusicPlaying());
}

TEST_F(MixerAudioTest, TheGamesLoopsPlayFromMemoryDecodedOnce) {
    // Streamed, an Ogg loop is decoded on the sound thread as long as it plays.
    for (const char* clip : {"MenuMusic", "MatchAmbience"}) {
        SCOPED_TRACE(clip);
        audio->PlayMusic(clip, true);
        EXPECT_TRUE(audio->MusicPlaying());
        // With a null argument SDL_mixer reports the type of the music now playing. MUS_WAV shows
        // it plays decoded samples; a streamed clip would report MUS_OGG.
        EXPECT_EQ(Mix_GetMusicType(nullptr), MUS_WAV);
    }
    audio->StopMusic();
}

struct BadClip {
    const char* name;
    const char* contents;  // null: no file at all
    const char* line;      // how the log line begins
};

class BadClips : public MixerAudioTest, public ::testing::WithParamInterface<BadClip> {
protected:
    // The base fixture has already opened on the committed sounds, so the backend is reopened on
    // the temporary folder once the broken file, if any, is in place.
    void SetUp() override {
        if (GetParam().contents) std::ofstream(dir / "Broken.ogg") << GetParam().contents;
        Reopen(dir.Path());
    }
    // The folder belongs to this class and is destroyed before the base's members, so the backend
    // is closed here while its folder still exists.
    void TearDown() override { audio.reset(); }
    kl::test::TempDir dir;
};

TEST_P(BadClips, AreOneLogLineNamingTheFilePerKindAndPlayNothing) {
    const std::string file = (dir / "Broken.ogg").string();
    // The second round repeats each request, and one play uses another pitch; neither may add a
    // log line, so a failure has to be remembered per clip and kind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(audio->LoadEffect("Broken"));
        audio->PlayOneShot("Broken", 1.0f);
        audio->PlayOneShot("Broken", 2.0f);
        EXPECT_FALSE(audio->LoadMusic("Broken"));
        audio->PlayMusic("Broken", true);
    }
    EXPECT_EQ(audio->PlayingEffects(), 0);
    EXPECT_FALSE(audio->MusicPlaying());
    ASSERT_EQ(log.Lines().size(), 2u) << "once as an effect, once as music";
    for (const auto& line : log.Lines()) {
        // rfind with position 0 matches only at the start, so this is a prefix test; whatever
        // reason follows the file name is left free.
        EXPECT_EQ(line.rfind(std::string("audio: ") + GetParam().line + " " + file, 0), 0u) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadClips,
                         ::testing::Values(BadClip{"Missing", nullptr, "missing sound file"},
                                           BadClip{"NotSound", "not a sound at all",
                                                   "cannot load sound file"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VolumeCase {
    float set;
    float read;
    int mixer;  // SDL_mixer's 0..128, for effects and music alike
};

class MasterVolume : public MixerAudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(MasterVolume, SetsEffectsAndMusicTogether) {
    audio->PlayMusic("MenuMusic", true);
    audio->SetMasterVolume(GetParam().set);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), GetParam().read);
    // -1 asks SDL_mixer for the volume without changing it.
    EXPECT_EQ(Mix_MasterVolume(-1), GetParam().mixer);
    EXPECT_EQ(Mix_VolumeMusic(-1), GetParam().mixer);
}

// The mixer value is the clamped level times 128: 0.5 gives 64, 1.5 is held to 1 and gives 128,
// and -0.25 is held to 0.
INSTANTIATE_TEST_SUITE_P(Levels, MasterVolume,
                         ::testing::Values(VolumeCase{0.0f, 0.0f, 0}, VolumeCase{1.0f, 1.0f, 128},
                                           VolumeCase{0.5f, 0.5f, 64}, VolumeCase{1.5f, 1.0f, 128},
                                           VolumeCase{-0.25f, 0.0f, 0}));

// Muting one backend must not carry over to the next, neither in its own reading nor in
// SDL_mixer's volumes.
TEST_F(MixerAudioTest, AFreshBackendStartsAtFullVolume) {
    audio->SetMasterVolume(0.0f);
    Reopen(kSounds);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 1.0f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

struct PitchCase {
    float pitch;
    double lengthRatio;  // of the samples played, against pitch 1
};

class Pitches : public MixerAudioTest, public ::testing::WithParamInterface<PitchCase> {};

// Compares decoded sizes rather than playing times, so the result does not depend on the clock.
TEST_P(Pitches, ResampleTheEffect) {
    const double plain = static_cast<double>(audio->EffectBytes("Whistle", 1.0f));
    ASSERT_GT(plain, 0.0);
    const double pitched = static_cast<double>(audio->EffectBytes("Whistle", GetParam().pitch));
    EXPECT_NEAR(pitched / plain, GetParam().lengthRatio, 0.01);
    audio->PlayOneShot("Whistle", GetParam().pitch);
    EXPECT_EQ(audio->PlayingEffects(), 1);
}

// The length goes as one over the pitch: 1.25 gives 1 / 1.25 = 0.8. Pitch is held between 0.25 and
// 4, so 100 gives 1 / 4 = 0.25, and 0 gives 1 / 0.25 = 4 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Steps, Pitches,
                         ::testing::Values(PitchCase{2.0f, 0.5}, PitchCase{0.5f, 2.0},
                                           PitchCase{1.25f, 0.8},
                                           PitchCase{1.004f, 1.0},   // rounds to pitch 1
                                           PitchCase{100.0f, 0.25},  // two octaves at most
                                           PitchCase{0.0f, 4.0}));

TEST(MixerAudioOpen, WithoutADeviceFallsBackToSilenceWithOneLogLine) {
    // SDL reads the driver's name from this variable when audio opens, so it must be set before
    // OpenOrSilent and stay set during it.
    const kl::test::ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    kl::Log log{kl::Log::Sink{}};
    kl::MixerAudio::Options o;
    o.soundsDir = kSounds;
    o.log = &log;
    o.output = kl::MixerAudio::Output::System;
    auto audio = kl::MixerAudio::OpenOrSilent(o);
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(dynamic_cast<kl::SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("runs silent"), std::string::npos) << log.Lines()[0];
    audio->PlayOneShot("Click", 1.0f);
    audio->PlayMusic("MenuMusic", true);
    audio->SetMasterVolume(0.0f);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 0.0f) << "muting still shows";
}

}  // namespace
