/*
 * Runs a player and its audio source in a test engine whose audio service records calls, then
 * compares that record with the state of the source. SetUp loads a scene holding both components,
 * so a test begins with the tracks loaded but no frame run. Tests then call the player directly,
 * or step one frame to let it start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "presentation/MusicPlayer.h"

namespace {

using Tracks = std::vector<std::string>;

/// A player with three tracks whose source neither plays at start nor loops.
class MusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("S", [this](kl::Scene& s) {
            kl::Object& o = s.CreateObject("MusicPlayer");
            source = &o.AddComponent<kl::AudioSource>();
            player = &o.AddComponent<MusicPlayer>();
            // The list is filled while the scene is being built, since the tracks must be loaded
            // by the time LoadNow returns.
            player->Musics = {{"Menu"}, {"Crowd"}, {"Anthem"}};
        });
        engine.Scenes().LoadNow("S");
    }

    // The engine comes before audio because members initialise in declaration order and the
    // reference is taken from the engine's services.
    kl::Engine engine{kl::Services::ForTests()};
    kl::RecordingAudio& audio = static_cast<kl::RecordingAudio&>(*engine.Ctx().audio());
    kl::AudioSource* source = nullptr;
    MusicPlayer* player = nullptr;
};

TEST_F(MusicPlayerTest, IsCurrentFindsItsSourceAndTakesTheFirstTrackAtStart) {
    EXPECT_EQ(MusicPlayer::Current.Get(), player);
    EXPECT_EQ(player->MyAudio, source);
    EXPECT_EQ(audio.loadedMusic, (Tracks{"Menu", "Crowd", "Anthem"}));
    EXPECT_EQ(source->clip.name, "");
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(source->clip.name, "Menu");
    EXPECT_TRUE(audio.musicStarts.empty()) << "playing at start is the source's set-up";
}

TEST_F(MusicPlayerTest, StartMusicSwitchesTracksAndRestartsTheOnePlaying) {
    player->StartMusic(1);
    EXPECT_EQ(audio.music, "Crowd");
    EXPECT_EQ(source->clip.name, "Crowd");
    player->StartMusic(2);
    player->StartMusic(2);
    EXPECT_EQ(audio.musicStarts, (Tracks{"Crowd", "Anthem", "Anthem"}))
        << "the same index starts again from the beginning";
    EXPECT_FALSE(audio.musicLoops) << "looping is the source's set-up";
    player->StopMusic();
    EXPECT_FALSE(audio.MusicPlaying());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicPlayerTest, AnIndexOutsideTheTracksChangesNothing) {
    player->StartMusic(0);
    for (const int num : {-1, 3, 1000}) {
        player->StartMusic(num);
        EXPECT_EQ(audio.music, "Menu") << num;
    }
    // The count shows that a rejected index did not restart Menu either, which the name alone
    // would hide.
    EXPECT_EQ(audio.musicStarts.size(), 1u);
}

}  // namespace
