/*
 * Checks that an AudioSource component plays its clip as music while its object is active, stops
 * only music it started, and sends one-shots separately. The fixture builds a scene holding one
 * source and loads it; the tests then toggle, stop or replace that source and read what reached
 * the recording audio service. A last test runs the same component in an engine with no audio
 * service at all.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    kl::Engine engine{kl::Services::ForTests()};
    // The cast is unchecked and relies on the test services supplying a RecordingAudio.
    kl::RecordingAudio& audio = static_cast<kl::RecordingAudio&>(*engine.Ctx().audio());

    // Registers a scene under `name` and loads it at once, so the builder has run and `made` is
    // set before the return. The builder captures locals by reference and is good for this one
    // load only. The returned source belongs to the scene, so use it only while that scene is
    // loaded.
    kl::AudioSource& Source(const char* name, const char* clip, bool playOnAwake) {
        kl::AudioSource* made = nullptr;
        engine.Scenes().Register(name, [&](kl::Scene& s) {
            made = &s.CreateObject(name).AddComponent<kl::AudioSource>();
            made->clip = {clip};
            made->loop = true;
            made->playOnAwake = playOnAwake;
        });
        engine.Scenes().LoadNow(name);
        return *made;
    }
};

TEST_F(AudioSourceTest, PlaysOnAwakeWheneverItsObjectBecomesActiveAndStopsWhenNot) {
    auto& source = Source("Music", "Theme", true);
    EXPECT_EQ(audio.musicStarts, (std::vector<std::string>{"Theme"}));
    EXPECT_TRUE(audio.musicLoops);
    EXPECT_TRUE(source.isPlaying());
    source.GetObject().SetActive(false);
    EXPECT_EQ(audio.music, "");
    EXPECT_FALSE(source.isPlaying());
    source.GetObject().SetActive(true);
    EXPECT_EQ(audio.musicStarts.size(), 2u);
    EXPECT_EQ(audio.music, "Theme");
}

TEST_F(AudioSourceTest, LeavingTheSceneStopsItsMusic) {
    Source("Menu", "Theme", true);
    // The second scene's source also wakes, but with an empty clip, so the count of starts stays
    // at the one from Menu.
    Source("Quiet", "", true);
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_EQ(audio.musicStarts.size(), 1u) << "a source without a clip plays nothing";
}

TEST_F(AudioSourceTest, StoppingASourceThatIsNotPlayingLeavesTheMusicAlone) {
    auto& source = Source("Menu", "Theme", false);
    EXPECT_TRUE(audio.musicStarts.empty());
    source.Stop();
    // Music started directly on the service, not through the source, must survive the source's
    // Stop.
    audio.PlayMusic("Other", true);
    source.Stop();
    EXPECT_EQ(audio.music, "Other");
}

TEST_F(AudioSourceTest, OneShotsPlayAtTheSourcePitchAndLeaveItsClip) {
    auto& source = Source("Effects", "Theme", false);
    source.pitch = 1.5f;
    source.PlayOneShot({"Kick"});
    source.PlayOneShot({"Kick"});
    // The empty clip is dropped: three calls, two recorded shots, both at pitch 1.5 and full
    // volume.
    source.PlayOneShot({""});
    EXPECT_EQ(audio.shots,
              (std::vector<kl::RecordingAudio::Shot>{{"Kick", 1.5f, 1.0f}, {"Kick", 1.5f, 1.0f}}));
    EXPECT_EQ(source.clip.name, "Theme");
    EXPECT_FALSE(audio.MusicPlaying());
}

TEST(AudioSourceSilent, WithoutAudioEveryCallDoesNothing) {
    auto services = kl::Services::ForTests();
    // Removed before the engine is built, so the component finds no service when it wakes.
    services.audio.reset();
    kl::Engine engine(std::move(services));
    engine.Scenes().Register("S", [](kl::Scene& s) {
        auto& source = s.CreateObject("Music").AddComponent<kl::AudioSource>();
        source.clip = {"Theme"};
        source.playOnAwake = true;
    });
    auto& scene = engine.Scenes().LoadNow("S");
    auto* source = scene.FindComponent<kl::AudioSource>();
    ASSERT_NE(source, nullptr);
    source->Play();
    source->PlayOneShot({"Kick"});
    EXPECT_FALSE(source->isPlaying());
    // Deactivating normally stops the music; here it has to get through without a service to stop
    // it on.
    source->GetObject().SetActive(false);
}

}  // namespace
