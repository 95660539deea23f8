/*
 * Checks that menu sounds go through the active scene's sound gallery, at normal pitch, and that a
 * scene without a gallery stays silent.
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
#include "presentation/SoundGallery.h"
#include "ui/MenuSound.h"

namespace {

using Shot = kl::RecordingAudio::Shot;
using Brivo::Kickline::UI::PlayMenuSound;

TEST(MenuSound, ClicksThroughTheSceneGalleryAtNormalPitchAndIsQuietWithoutOne) {
    kl::Engine engine{kl::Services::ForTests()};
    auto& audio = static_cast<kl::RecordingAudio&>(*engine.Ctx().audio());
    engine.Scenes().Register("Menu", [](kl::Scene& s) {
        kl::Object& o = s.CreateObject("SoundGallery");
        o.AddComponent<kl::AudioSource>();
        o.AddComponent<SoundGallery>().sounds = {{"Click"}, {"Click1"}};
    });
    engine.Scenes().Register("Bare", [](kl::Scene&) {});

    engine.Scenes().LoadNow("Menu");
    // Plays at double pitch first: if that pitch lingered, the menu sounds after it would be
    // recorded at 2 instead of 1.
    SoundGallery::PlaySoundPitch("Click1", 2.0f);
    PlayMenuSound("Click");
    PlayMenuSound("Click1");
    EXPECT_EQ(
        audio.shots,
        (std::vector<Shot>{{"Click1", 2.0f, 1.0f}, {"Click", 1.0f, 1.0f}, {"Click1", 1.0f, 1.0f}}));

    // Replaces the scene, and the gallery with it. The recorder belongs to the engine and keeps
    // its three shots, so an unchanged count means the last call played nothing.
    engine.Scenes().LoadNow("Bare");
    PlayMenuSound("Click");
    EXPECT_EQ(audio.shots.size(), 3u);
}

}  // namespace
