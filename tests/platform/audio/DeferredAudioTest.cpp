/*
 * Checks an audio output that opens its real backend only at Start. Until then loads, volumes and
 * the latest music request are remembered while one-shots are dropped; Start hands the remembered
 * state to the backend, and later calls pass straight through. The opener given to it counts its
 * runs and keeps a pointer to the recording backend, so a test can compare both sides.
 */
#include "platform/audio/DeferredAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"

namespace kl::test {
namespace {

/// A deferred output over a recording one, which it makes at Start.
struct Deferred {
    RecordingAudio* real = nullptr;
    int opened = 0;
    // The opener captures `this`, so a Deferred must stay where it was constructed.
    DeferredAudio audio{[this] {
        ++opened;
        auto r = std::make_unique<RecordingAudio>();
        // Taken before the move, after which `audio` owns the backend and `r` is empty.
        real = r.get();
        return std::unique_ptr<Audio>(std::move(r));
    }};
};

TEST(DeferredAudioTest, KeepsWhatTheGameAskedForUntilStartThenHandsItOver) {
    Deferred d;
    EXPECT_TRUE(d.audio.LoadEffect("Click"));
    // The repeated request must reach the backend as one load.
    EXPECT_TRUE(d.audio.LoadEffect("Click"));
    EXPECT_TRUE(d.audio.LoadMusic("MenuMusic"));
    d.audio.PlayOneShot("Click");  // nothing could sound yet
    d.audio.PlayMusic("Ambience", false);
    d.audio.PlayMusic("MenuMusic", true);
    EXPECT_TRUE(d.audio.MusicPlaying()) << "the music waits to play";
    // Both calls come before Start, and only the later value, 0.25, is handed over.
    d.audio.SetMasterVolume(2.0f);
    d.audio.SetMasterVolume(0.25f);
    d.audio.SetMixVolumes(0.5f, 0.75f);
    EXPECT_FLOAT_EQ(d.audio.MasterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(d.audio.MusicVolume(), 0.5f);
    EXPECT_EQ(d.opened, 0) << "the device is not opened before Start";

    d.audio.Start();
    // A second Start must neither open another backend nor replay the music.
    d.audio.Start();
    ASSERT_EQ(d.opened, 1);
    ASSERT_TRUE(d.real);
    EXPECT_EQ(d.real->loadedEffects, std::vector<std::string>{"Click"});
    EXPECT_EQ(d.real->loadedMusic, std::vector<std::string>{"MenuMusic"});
    EXPECT_TRUE(d.real->shots.empty());
    EXPECT_EQ(d.real->musicStarts, std::vector<std::string>{"MenuMusic"}) << "only the last";
    EXPECT_TRUE(d.real->musicLoops);
    EXPECT_FLOAT_EQ(d.real->MasterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(d.real->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(d.real->EffectsVolume(), 0.75f);

    // From now on straight through.
    d.audio.PlayOneShot("Kick", 2.0f);
    ASSERT_EQ(d.real->shots.size(), 1u);
    EXPECT_EQ(d.real->shots[0].clip, "Kick");
    // Before Start a load can only be accepted; now the backend's own answer comes back.
    d.real->missing.insert("Gone");
    EXPECT_FALSE(d.audio.LoadEffect("Gone")) << "a failed load is told once it can be known";
    d.audio.StopMusic();
    EXPECT_FALSE(d.audio.MusicPlaying());
    d.audio.SetMixVolumes(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(d.real->EffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(d.audio.EffectsVolume(), 0.0f);
}

TEST(DeferredAudioTest, MusicStoppedBeforeStartDoesNotPlayAndNoOpenerMeansSilence) {
    Deferred d;
    d.audio.PlayMusic("MenuMusic");
    d.audio.StopMusic();
    EXPECT_FALSE(d.audio.MusicPlaying());
    d.audio.Start();
    ASSERT_TRUE(d.real);
    EXPECT_TRUE(d.real->musicStarts.empty());

    // With no opener, Start still counts as done and calls are swallowed.
    DeferredAudio none{nullptr};
    none.Start();
    EXPECT_TRUE(none.Started());
    none.PlayOneShot("Click");
    EXPECT_FALSE(none.MusicPlaying());
}

}  // namespace
}  // namespace kl::test
