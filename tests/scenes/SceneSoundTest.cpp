/*
 * Starts the game's scenes and checks that each one brings its sound gallery and looping music,
 * then tests the clip list read from the sounds folder and the asset check. A recording audio
 * service shows which clips were asked for, and a real mixer on a dummy output shows that the
 * shipped files load and play. The folder tests work on temporary folders, so they can break files
 * freely. The last test scans the source text, because the asset check can report a missing clip
 * only if its name is on the code's own list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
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

/// A scratch assets folder with an empty sounds folder, gone with the test.
struct TempFolder {
    explicit TempFolder(const std::string& name) : dir(name), path(dir.Path()) {
        fs::create_directories(path / "sounds");
    }
    // Must stay declared before path: members are initialised in this order, and path is read from
    // dir.
    kl::test::TempDir dir;
    fs::path path;
};

std::vector<std::string> ShippedClips() {
    return Scenes::SoundClips(KL_TEST_ASSETS_DIR);
}

std::unique_ptr<KicklineGame> MakeGame(kl::Services services) {
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    return std::make_unique<KicklineGame>(std::move(services), options);
}

TEST(SceneSound, EachSceneBringsItsGalleryAndItsLoopingMusic) {
    auto game = MakeGame(kl::Services::ForTests());
    // The cast is unchecked, so it holds only as long as ForTests supplies a RecordingAudio.
    auto& audio = static_cast<kl::RecordingAudio&>(*game->Engine().Ctx().audio());
    struct Step {
        const char* scene;
        Scenes::SceneSounds sounds;
    };
    // Two match scenes follow each other and the menu comes back at the end, so the recorded
    // starts show that a scene starts its music again even when the clip is the same as before.
    for (const auto& step : {Step{"MainMenu", Scenes::MainMenuSounds(ShippedClips())},
                             Step{"Scene1", Scenes::MatchSounds(ShippedClips())},
                             Step{"Scene2", Scenes::MatchSounds(ShippedClips())},
                             Step{"MainMenu", Scenes::MainMenuSounds(ShippedClips())}}) {
        SCOPED_TRACE(step.scene);
        game->Start(step.scene);
        ASSERT_NE(SoundGallery::MainSoundGallery.Get(), nullptr);
        ASSERT_NE(MusicPlayer::Current.Get(), nullptr);
        EXPECT_EQ(audio.music, step.sounds.music.front());
        EXPECT_TRUE(audio.musicLoops);
        // Drops what the scene itself may have played on starting, so the count below is that of
        // the loop's effects alone.
        audio.shots.clear();
        for (const auto& effect : step.sounds.effects)
            SoundGallery::PlaySound(effect);
        ASSERT_EQ(audio.shots.size(), step.sounds.effects.size());
    }
    EXPECT_EQ(audio.musicStarts, (std::vector<std::string>{"MenuMusic", "MatchAmbience",
                                                           "MatchAmbience", "MenuMusic"}));
    const auto names = Scenes::MainMenuSounds(ShippedClips()).effects;
    for (const char* click : {"Click", "Click1"})
        EXPECT_NE(std::find(names.begin(), names.end(), click), names.end()) << click;
    EXPECT_EQ(std::find(names.begin(), names.end(), "MenuMusic"), names.end())
        << "a scene's music is no effect";
}

TEST(SceneSound, PlaysEveryClipTheScenesNameThroughTheMixerOnTheDummyDriver) {
    // Declared before the mixer and the game, so it outlives both; the mixer is handed its
    // address.
    kl::Log log{kl::Log::Sink{}};
    kl::MixerAudio::Options o;
    o.soundsDir = fs::path(KL_TEST_ASSETS_DIR) / "sounds";
    o.log = &log;
    o.output = kl::MixerAudio::Output::Dummy;
    auto services = kl::Services::ForTests();
    auto mixer = std::make_unique<kl::MixerAudio>(o);
    // Taken before the pointer is moved into the services. Moving a unique_ptr leaves the object
    // where it is, so the reference stays valid while the game lives.
    kl::MixerAudio& audio = *mixer;
    services.audio = std::move(mixer);
    auto game = MakeGame(std::move(services));
    for (const auto& [scene, sounds] :
         {std::pair{"MainMenu", Scenes::MainMenuSounds(ShippedClips())},
          std::pair{"Scene1", Scenes::MatchSounds(ShippedClips())}}) {
        SCOPED_TRACE(scene);
        game->Start(scene);
        EXPECT_TRUE(audio.MusicPlaying());
        for (const auto& effect : sounds.effects) {
            SoundGallery::PlaySound(effect);
            // A lower bound, since effects from earlier turns of the loop may still be sounding.
            EXPECT_GE(audio.PlayingEffects(), 1) << effect;
        }
        game->Engine().Frame(1.0 / 60.0);
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST(SceneSound, TheFolderIsTheList) {
    TempFolder dir("list");
    // Written out of order and with two other extensions: the list must come back sorted and with
    // the .ogg files alone. The content is no sound, so the listing cannot depend on decoding.
    for (const char* file : {"Zap.ogg", "Click.ogg", "MenuMusic.ogg", "notes.txt", "Loud.wav"})
        std::ofstream(dir.path / "sounds" / file) << "x";
    const auto clips = Scenes::SoundClips(dir.path);
    EXPECT_EQ(clips, (std::vector<std::string>{"Click", "MenuMusic", "Zap"}));
    const auto menu = Scenes::MainMenuSounds(clips);
    EXPECT_EQ(menu.effects, (std::vector<std::string>{"Click", "Zap"}))
        << "a new file is an effect";
    EXPECT_EQ(menu.music, (std::vector<std::string>{"MenuMusic"}));
    EXPECT_EQ(Scenes::MatchSounds(clips).effects, menu.effects) << "every scene can play it";
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(Scenes::SoundClips(dir.path / "none").empty());
}

// The asset check decodes every file of the folder, not a list in the code, and names the file
// of each clip the code plays that is not there.
TEST(SceneSound, TheAssetCheckChecksEveryFileOfTheFolder) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& sounds)> change;
        std::vector<std::string> expected;  // with SOUNDS for the folder
    };
    // An expected text is the beginning of a problem line, and an empty list means that the sounds
    // folder gives no problem. The new Zap.ogg passes without being named anywhere in the code,
    // while a removed Kick.ogg is reported because the code plays it.
    const std::vector<Case> cases = {
        {"as shipped", [](const fs::path&) {}, {}},
        {"a new clip",
         [](const fs::path& d) { fs::copy_file(d / "Click.ogg", d / "Zap.ogg"); },
         {}},
        {"a new clip that does not decode",
         [](const fs::path& d) { std::ofstream(d / "Zap.ogg") << "not a sound"; },
         {"audio: cannot load sound file SOUNDS/Zap.ogg"}},
        {"broken music",
         [](const fs::path& d) { std::ofstream(d / "MenuMusic.ogg", std::ios::trunc) << "x"; },
         {"audio: cannot load sound file SOUNDS/MenuMusic.ogg"}},
        {"a clip the code plays taken away",
         [](const fs::path& d) { fs::remove(d / "Kick.ogg"); },
         {"SOUNDS/Kick.ogg: missing; the game plays the sound 'Kick'"}},
        {"a file that is no clip",
         [](const fs::path& d) { fs::copy_file(d / "Click.ogg", d / "Zap.wav"); },
         {"SOUNDS/Zap.wav: not a sound clip (the game plays <name>.ogg files)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so a file changed by one case does not reach the next.
        TempFolder dir("check");
        const fs::path sounds = dir.path / "sounds";
        fs::remove(sounds);
        fs::copy(fs::path(KL_TEST_ASSETS_DIR) / "sounds", sounds);
        c.change(sounds);
        std::vector<std::string> found;  // the sound problems, as they begin
        // The folder holds nothing but sounds, so problems about other assets are left out by
        // keeping the lines that contain the sounds path.
        for (const auto& p : Brivo::Kickline::App::CheckAssets(dir.path))
            if (p.find(sounds.string()) != std::string::npos) found.push_back(p);
        // Stops the test on a difference in size, since the loop below uses an index of found to
        // read expected.
        ASSERT_EQ(found.size(), c.expected.size()) << (found.empty() ? "" : found.front());
        for (std::size_t i = 0; i < found.size(); ++i) {
            std::string expected = c.expected[i];
            // Each expected text must contain SOUNDS: without it find gives npos and replace
            // throws. The 6 is the length of that word.
            expected.replace(expected.find("SOUNDS"), 6, sounds.string());
            // Compares the beginning only, so a line may go on with details of the decoding error.
            EXPECT_EQ(found[i].substr(0, expected.size()), expected) << found[i];
        }
    }
}

TEST(SceneSound, TheAssetCheckNamesEveryClipTheCodePlaysOfAnEmptyFolder) {
    const kl::test::TempDir temp;
    const fs::path& empty = temp.Path();
    const auto problems = Brivo::Kickline::App::CheckAssets(empty);
    for (const auto& clip : Scenes::SoundsTheCodePlays()) {
        // Built from the same path parts as the clip file, for example sounds/Kick.ogg for the
        // clip Kick, and compared as a whole line.
        const std::string line = (empty / "sounds" / (clip + ".ogg")).string() +
                                 ": missing; the game plays the sound '" + clip + "'";
        EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end()) << line;
    }
}

// The check can only hold what the code plays to the folder when it knows every name the code
// plays: each literal name passed to the gallery or the menu sound is in the list.
TEST(SceneSound, EveryNameTheCodePlaysIsOnTheCheckedList) {
    const auto listed = Scenes::SoundsTheCodePlays();
    // Group 2 is the clip name: PlaySound("Kick") gives Kick. A name passed in a variable is not
    // matched. The raw string needs its own delimiter because the pattern itself contains a
    // closing parenthesis followed by a quote.
    const std::regex call(R"re((PlaySound|PlaySoundPitch|PlayMenuSound)\(\s*"([^"]+)")re");
    int calls = 0;
    const fs::path src = fs::path(KL_SOURCE_ASSETS_DIR).parent_path() / "src";
    for (const auto& f : fs::recursive_directory_iterator(src)) {
        if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
        std::ifstream in(f.path());
        // The whole file is read at once, so a call whose name stands on the next line is matched
        // too. The text must outlive the regex iterators, which point into it.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
            ++calls;
            const std::string name = (*m)[2];
            EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
                << f.path() << " plays '" << name << "'";
        }
    }
    // Without this the test would pass with nothing checked if the pattern stopped matching the
    // calls.
    EXPECT_GT(calls, 10) << "the calls were found at all";
}

}  // namespace
