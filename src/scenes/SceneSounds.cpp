/*
 * Sorts the sound folder's clips into effects and music and builds a scene's two audio objects.
 * MainMenuSounds and MatchSounds differ only in the track they pass to WithEffects;
 * BuildSceneSound then turns the resulting lists into a SoundGallery and a MusicPlayer. SceneMusic
 * decides what counts as music, so a track left out of it would be listed among the effects.
 */
#include "scenes/SceneSounds.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/AssetFile.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SoundGallery.h"

namespace Brivo::Kickline::Scenes {
namespace {

constexpr const char* kMenuMusic = "MenuMusic";
constexpr const char* kMatchMusic = "MatchAmbience";

bool IsMusic(const std::string& clip) {
    const auto music = SceneMusic();
    return std::find(music.begin(), music.end(), clip) != music.end();
}

// The music track is added whether or not clips contains it, so an empty list still yields one
// track and no effects.
SceneSounds WithEffects(const std::vector<std::string>& clips, std::string music) {
    SceneSounds sounds;
    for (const auto& clip : clips)
        if (!IsMusic(clip)) sounds.effects.push_back(clip);
    sounds.music.push_back(std::move(music));
    return sounds;
}

}  // namespace

std::vector<std::string> SoundClips(const std::filesystem::path& assetsDir) {
    std::vector<std::string> clips;
    for (const auto& file : kl::AssetFile::List(assetsDir / "sounds")) {
        const std::filesystem::path name(file);
        // The comparison is case-sensitive: Click.ogg gives Click, while Click.OGG is passed over.
        if (name.extension() == ".ogg") clips.push_back(name.stem().string());
    }
    return clips;
}

std::vector<std::string> SceneMusic() {
    return {kMenuMusic, kMatchMusic};
}

std::vector<std::string> SoundsTheCodePlays() {
    // The menus' clicks (Click1 on the match-length and volume arrows) and the coin counter;
    // the match's whistle, kick and goal cheer; then the music.
    return {"Click", "Click1", "Coin", "Whistle", "Kick", "Cheer", kMenuMusic, kMatchMusic};
}

SceneSounds MainMenuSounds(const std::vector<std::string>& clips) {
    return WithEffects(clips, kMenuMusic);
}

SceneSounds MatchSounds(const std::vector<std::string>& clips) {
    return WithEffects(clips, kMatchMusic);
}

void BuildSceneSound(kl::Scene& scene, const SceneSounds& sounds) {
    kl::Object& effects = scene.CreateObject("SoundGallery");
    effects.AddComponent<kl::AudioSource>();
    auto& gallery = effects.AddComponent<SoundGallery>();
    for (const auto& name : sounds.effects)
        gallery.sounds.push_back({name});

    // Music gets a source of its own, apart from the one on the effects object.
    kl::Object& music = scene.CreateObject("MusicPlayer");
    auto& source = music.AddComponent<kl::AudioSource>();
    auto& player = music.AddComponent<MusicPlayer>();
    for (const auto& name : sounds.music)
        player.Musics.push_back({name});
    // Calling front() on an empty list is undefined, so without music the source is left with no
    // clip set here.
    if (!player.Musics.empty()) {
        source.clip = player.Musics.front();
        source.loop = true;
        source.playOnAwake = true;
    }
}

}  // namespace Brivo::Kickline::Scenes
