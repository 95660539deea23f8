/*
 * Names the clips for each scene and turns such a list into two scene objects, one for effects and
 * one for music. The per-scene functions are the one source of names, so the combined list follows
 * their edits.
 */
#include "scenes/SceneSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SoundGallery.h"

namespace Brivo::Kickline::Scenes {

SceneSounds MainMenuSounds() {
    return {{"Click", "Click1", "Coin"}, {"MenuMusic"}};
}

SceneSounds MatchSounds() {
    return {{"Click", "Click1", "Whistle", "Kick", "Cheer"}, {"MatchAmbience"}};
}

// A further scene's list has to be added here by hand.
std::vector<SceneSounds> AllSceneSounds() {
    return {MainMenuSounds(), MatchSounds()};
}

void BuildSceneSound(kl::Scene& scene, const SceneSounds& sounds) {
    kl::Object& effects = scene.CreateObject("SoundGallery");
    effects.AddComponent<kl::AudioSource>();
    auto& gallery = effects.AddComponent<SoundGallery>();
    for (const auto& name : sounds.effects)
        gallery.sounds.push_back({name});

    kl::Object& music = scene.CreateObject("MusicPlayer");
    auto& source = music.AddComponent<kl::AudioSource>();
    auto& player = music.AddComponent<MusicPlayer>();
    for (const auto& name : sounds.music)
        player.Musics.push_back({name});
    // Calling front() on an empty vector is undefined, so a scene without music leaves the source
    // unconfigured.
    if (!player.Musics.empty()) {
        source.clip = player.Musics.front();
        source.loop = true;
        source.playOnAwake = true;
    }
}

}  // namespace Brivo::Kickline::Scenes
