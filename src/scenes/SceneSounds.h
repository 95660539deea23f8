#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kl {
class Scene;
}

namespace Brivo::Kickline::Scenes {

/// The clips a scene's sound gallery and music player hold, by asset name.
struct SceneSounds {
    std::vector<std::string> effects;
    std::vector<std::string> music;  // the first plays, looping, while the scene runs
};

/// The clips of the sound folder: every `<name>.ogg` in `<assets>/sounds` is the clip `<name>`,
/// sorted. The folder is the list, as the language folders are: a new sound is a new file.
/// Listed through `kl::AssetFile`, so the phone's packed assets list too.
std::vector<std::string> SoundClips(const std::filesystem::path& assetsDir);

/// The main menu's music and the matches' crowd: the clips scenes play as music, not effects.
std::vector<std::string> SceneMusic();
/// The effects and music the game's code plays by name. `--check-assets` reports any of them
/// the folder lacks; a test holds the code's calls to this list.
std::vector<std::string> SoundsTheCodePlays();

/// The main menu: every clip of the folder that is not a scene's music as an effect, and the
/// menu music.
SceneSounds MainMenuSounds(const std::vector<std::string>& clips);
/// A match: the same effects (the whistle, kick and cheer among them) and the crowd.
SceneSounds MatchSounds(const std::vector<std::string>& clips);

/// Adds the object "SoundGallery" (an audio source and the `SoundGallery`) and the object
/// "MusicPlayer" (a looping audio source that plays at start and the `MusicPlayer`).
void BuildSceneSound(kl::Scene& scene, const SceneSounds& sounds);

}  // namespace Brivo::Kickline::Scenes
