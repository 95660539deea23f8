#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/AssetCheck.h"
#include "app/KicklineGame.h"
#include "platform/audio/MixerAudio.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SoundGallery.h"
#include "scenes/SceneSounds.h"

namespace {

namespace fs = std::filesystem;
using Brivo::Kickline::App::KicklineGame;
namespace Scenes = Brivo::Kickline::Scenes;

std::unique_ptr<KicklineGame> MakeGame(kl::Services services) {
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    return std::make_unique<KicklineGame>(std::move(services), options);
}

TEST(SceneSound, EachSceneBringsItsGalleryAndItsLoopingMusic) {
    auto game = MakeGame(kl::Services::ForTests());
    auto& audio = static_cast<kl::RecordingAudio&>(*game->Engine().Ctx().audio());
    struct Step {
        const char* scene;
        Scenes::SceneSounds sounds;
    };
    for (const auto& step :
         {Step{"MainMenu", Scenes::MainMenuSounds()}, Step{"Scene1", Scenes::MatchSounds()},
          Step{"Scene2", Scenes::MatchSounds()}, Step{"MainMenu", Scenes::MainMenuSounds()}}) {
        SCOPED_TRACE(step.scene);
        game->Start(step.scene);
        ASSERT_NE(SoundGallery::MainSoundGallery.Get(), nullptr);
        ASSERT_NE(MusicPlayer::Current.Get(), nullptr);
        EXPECT_EQ(audio.music, step.sounds.music.front());
        EXPECT_TRUE(audio.musicLoops);
        audio.shots.clear();
        for (const auto& effect : step.sounds.effects)
            SoundGallery::PlaySound(effect);
        ASSERT_EQ(audio.shots.size(), step.sounds.effects.size());
    }
    EXPECT_EQ(audio.musicStarts, (std::vector<std::string>{"MenuMusic", "MatchAmbience",
                                                           "MatchAmbience", "MenuMusic"}));
    const auto& names = Scenes::MainMenuSounds().effects;
    for (const char* click : {"Click", "Click1"})
        EXPECT_NE(std::find(names.begin(), names.end(), click), names.end()) << click;
}

TEST(SceneSound, PlaysEveryClipTheScenesNameThroughTheMixerOnTheDummyDriver) {
    kl::Log log{kl::Log::Sink{}};
    kl::MixerAudio::Options o;
    o.soundsDir = fs::path(KL_TEST_ASSETS_DIR) / "sounds";
    o.log = &log;
    o.output = kl::MixerAudio::Output::Dummy;
    auto services = kl::Services::ForTests();
    auto mixer = std::make_unique<kl::MixerAudio>(o);
    kl::MixerAudio& audio = *mixer;
    services.audio = std::move(mixer);
    auto game = MakeGame(std::move(services));
    for (const auto& [scene, sounds] : {std::pair{"MainMenu", Scenes::MainMenuSounds()},
                                        std::pair{"Scene1", Scenes::MatchSounds()}}) {
        SCOPED_TRACE(scene);
        game->Start(scene);
        EXPECT_TRUE(audio.MusicPlaying());
        for (const auto& effect : sounds.effects) {
            SoundGallery::PlaySound(effect);
            EXPECT_GE(audio.PlayingEffects(), 1) << effect;
        }
        game->Engine().Frame(1.0 / 60.0);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(SceneSound, TheAssetCheckLoadsEveryClipTheScenesName) {
    const auto shipped = Brivo::Kickline::App::CheckAssets(KL_TEST_ASSETS_DIR);
    EXPECT_TRUE(std::none_of(shipped.begin(), shipped.end(), [](const std::string& p) {
        return p.find("sound") != std::string::npos;
    })) << "the committed sounds are fine";

    const kl::test::TempDir temp;
    const fs::path& empty = temp.Path();
    const auto problems = Brivo::Kickline::App::CheckAssets(empty);
    for (const auto& scene : Scenes::AllSceneSounds())
        for (const auto& clips : {scene.effects, scene.music})
            for (const auto& clip : clips) {
                const std::string line =
                    "audio: missing sound file " + (empty / "sounds" / (clip + ".ogg")).string();
                EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end())
                    << line;
            }
}

TEST(SceneSound, EveryCommittedClipIsNamedByAScene) {
    std::vector<std::string> named;
    for (const auto& scene : Scenes::AllSceneSounds()) {
        named.insert(named.end(), scene.effects.begin(), scene.effects.end());
        named.insert(named.end(), scene.music.begin(), scene.music.end());
    }
    for (const auto& f : fs::directory_iterator(fs::path(KL_TEST_ASSETS_DIR) / "sounds")) {
        const std::string clip = f.path().stem().string();
        EXPECT_EQ(f.path().extension(), ".ogg") << f.path();
        EXPECT_NE(std::find(named.begin(), named.end(), clip), named.end())
            << clip << " is committed but no scene plays it";
    }
}

}  // namespace
