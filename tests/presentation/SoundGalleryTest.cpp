/*
 * Checks how a gallery turns an ordered list of clip names into a table of keys, and how the
 * static play calls use it. Load builds a scene of galleries; the static calls go to the one
 * MainSoundGallery refers to, and a recording audio service notes each shot's clip, pitch and
 * volume. Tests compare those shots, or the log when nothing should play. The recorder lives as
 * long as the test, so shots add up across scene loads unless cleared.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "presentation/SoundGallery.h"

namespace {

using Shot = kl::RecordingAudio::Shot;

class SoundGalleryTest : public ::testing::Test {
protected:
    /// Loads a scene with one gallery (and its source) per list, in order.
    std::vector<SoundGallery*> Load(const std::vector<std::vector<std::string>>& lists) {
        // The galleries belong to the loaded scene, so these pointers are good only until the next
        // scene replaces it.
        std::vector<SoundGallery*> made;
        // The counter gives each call its own scene name: "S1", then "S2". The builder captures
        // locals by reference, so it may run only during this call; do not load the same name
        // again later.
        engine.Scenes().Register("S" + std::to_string(++scenes), [&](kl::Scene& s) {
            for (const auto& names : lists) {
                kl::Object& o = s.CreateObject("SoundGallery");
                o.AddComponent<kl::AudioSource>();
                // The names are added after the component exists, so the gallery must build its
                // table later than its construction.
                auto& g = o.AddComponent<SoundGallery>();
                for (const auto& n : names)
                    g.sounds.push_back({n});
                made.push_back(&g);
            }
        });
        engine.Scenes().LoadNow("S" + std::to_string(scenes));
        return made;
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& s : audio.shots)
            names.push_back(s.clip);
        return names;
    }

    kl::Engine engine{kl::Services::ForTests()};
    // Bound from the engine, so it must stay declared after it. The cast is unchecked and relies
    // on the test services supplying a RecordingAudio.
    kl::RecordingAudio& audio = static_cast<kl::RecordingAudio&>(*engine.Ctx().audio());
    int scenes = 0;
};

struct TableCase {
    const char* name;
    std::vector<std::string> sounds;
    std::map<std::string, std::string> table;  // key -> clip
};

class SoundTable : public SoundGalleryTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(SoundTable, KeysEachClipByNameAndARepeatedNameByItsIndex) {
    SoundGallery& g = *Load({GetParam().sounds}).front();
    // Reduces the gallery's table to plain key and clip name pairs, so that one comparison catches
    // missing, extra and wrong entries.
    std::map<std::string, std::string> table;
    for (const auto& [key, clip] : g.SoundList)
        table[key] = clip.name;
    EXPECT_EQ(table, GetParam().table);
    for (const auto& [key, clip] : GetParam().table) {
        // Cleared for each key, so Played holds just the shot this key caused.
        audio.shots.clear();
        SoundGallery::PlaySound(key);
        EXPECT_EQ(Played(), (std::vector<std::string>{clip})) << key;
    }
}

// The number in a repeated key is the position in the whole list, not a count of repeats. In
// Click, Kick, Cheer, Click the second Click stands at index 3 and becomes "Click3". The case
// names also become test names, which must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Galleries, SoundTable,
    ::testing::Values(
        TableCase{"Distinct",
                  {"Click", "Click1", "Kick"},
                  {{"Click", "Click"}, {"Click1", "Click1"}, {"Kick", "Kick"}}},
        TableCase{"RepeatAtIndexThree",
                  {"Click", "Kick", "Cheer", "Click"},
                  {{"Click", "Click"}, {"Kick", "Kick"}, {"Cheer", "Cheer"}, {"Click3", "Click"}}},
        TableCase{"ThreeOfOne",
                  {"Kick", "Kick", "Kick"},
                  {{"Kick", "Kick"}, {"Kick1", "Kick"}, {"Kick2", "Kick"}}},
        // "Click1" is a clip of its own; the repeat of "Click" at index 2 is "Click2".
        TableCase{"RepeatNextToADigitName",
                  {"Click", "Click1", "Click"},
                  {{"Click", "Click"}, {"Click1", "Click1"}, {"Click2", "Click"}}},
        TableCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundGalleryTest, EveryClipIsLoadedWhenTheGalleryIsCreated) {
    Load({{"Click", "Kick", "Click"}});
    // A repeated name is loaded again, and loading happens without any sound being played.
    EXPECT_EQ(audio.loadedEffects, (std::vector<std::string>{"Click", "Kick", "Click"}));
}

TEST_F(SoundGalleryTest, PlaySoundResetsThePitchThatPlaySoundPitchLeftOnTheSource) {
    SoundGallery& g = *Load({{"Click"}}).front();
    // The pitch is written to the gallery's shared source and stays there. PlaySound therefore has
    // to set it back to 1, which the second shot below shows.
    SoundGallery::PlaySoundPitch("Click", 2.0f);
    EXPECT_FLOAT_EQ(g.GetObject().GetComponent<kl::AudioSource>()->pitch, 2.0f);
    SoundGallery::PlaySound("Click");
    SoundGallery::PlaySoundPitch("Click", 0.5f);
    EXPECT_EQ(
        audio.shots,
        (std::vector<Shot>{{"Click", 2.0f, 1.0f}, {"Click", 1.0f, 1.0f}, {"Click", 0.5f, 1.0f}}));
}

TEST_F(SoundGalleryTest, EffectsOverlapAndFollowTheMasterVolume) {
    Load({{"Click", "Cheer"}});
    SoundGallery::PlaySound("Cheer");
    // A shot records the volume in force when it starts: Cheer keeps 1, and the Click played at
    // volume 0 is still recorded rather than skipped.
    audio.SetMasterVolume(0.0f);
    SoundGallery::PlaySound("Click");
    audio.SetMasterVolume(1.0f);
    SoundGallery::PlaySound("Click");
    EXPECT_EQ(
        audio.shots,
        (std::vector<Shot>{{"Cheer", 1.0f, 1.0f}, {"Click", 1.0f, 0.0f}, {"Click", 1.0f, 1.0f}}));
}

TEST_F(SoundGalleryTest, AnUnknownNamePlaysNothingAndSaysSo) {
    Load({{"Click"}});
    auto& log = engine.Ctx().log();
    // Drops whatever loading logged, so the comparison below sees only the two messages. "click"
    // fails because names are case-sensitive.
    log.Clear();
    SoundGallery::PlaySound("Clack");
    SoundGallery::PlaySoundPitch("click", 2.0f);
    EXPECT_TRUE(audio.shots.empty());
    EXPECT_EQ(log.Lines(), (std::deque<std::string>{"sound gallery has no sound Clack",
                                                    "sound gallery has no sound click"}));
}

TEST_F(SoundGalleryTest, TheLatestGalleryPlaysUntilTheNextSceneReplacesIt) {
    // Both galleries are in one scene and the one created last becomes the main one, so "Click"
    // finds nothing although the first gallery has it.
    auto galleries = Load({{"Click"}, {"Kick"}});
    EXPECT_EQ(SoundGallery::MainSoundGallery.Get(), galleries[1]);
    SoundGallery::PlaySound("Click");
    SoundGallery::PlaySound("Kick");
    EXPECT_EQ(Played(), (std::vector<std::string>{"Kick"})) << "only the main gallery's sounds";

    // The next scene's gallery takes over; the old scene's sounds are gone with it.
    SoundGallery& next = *Load({{"Cheer"}}).front();
    EXPECT_EQ(SoundGallery::MainSoundGallery.Get(), &next);
    SoundGallery::PlaySound("Kick");
    SoundGallery::PlaySound("Cheer");
    // The shots were not cleared: this "Kick" is the one from the first scene, and the request
    // just made added none.
    EXPECT_EQ(Played(), (std::vector<std::string>{"Kick", "Cheer"}));

    engine.Scenes().Register("Empty", [](kl::Scene&) {});
    engine.Scenes().LoadNow("Empty");
    // Leaving the last gallery's scene empties the reference, so the static calls must cope with
    // having no gallery.
    EXPECT_EQ(SoundGallery::MainSoundGallery.Get(), nullptr);
    SoundGallery::PlaySound("Kick");
    SoundGallery::PlaySoundPitch("Kick", 2.0f);
    EXPECT_EQ(audio.shots.size(), 2u) << "without a gallery nothing plays";
}

TEST_F(SoundGalleryTest, AGalleryWithoutAnAudioSourcePlaysNothingAndSaysSo) {
    engine.Scenes().Register("NoSource", [](kl::Scene& s) {
        // The gallery does list "Click", so the missing source is the only reason for silence. The
        // object's name appears in the logged message.
        s.CreateObject("Bare").AddComponent<SoundGallery>().sounds = {{"Click"}};
    });
    engine.Scenes().LoadNow("NoSource");
    auto& log = engine.Ctx().log();
    log.Clear();
    SoundGallery::PlaySound("Click");
    EXPECT_TRUE(audio.shots.empty());
    EXPECT_EQ(log.Lines(), (std::deque<std::string>{"sound gallery Bare has no audio source"}));
}

}  // namespace
