#pragma once

#include <string>
#include <vector>

namespace kl {
class Scene;
}

namespace Brivo::Kickline::Scenes {

/// The clips a scene's sound gallery and music player hold, by asset name (files under
/// assets/sounds). The asset check loads every one of them.
struct SceneSounds {
    std::vector<std::string> effects;
    std::vector<std::string> music;  // the first plays, looping, while the scene runs
};

/// The main menu's screens click ("Click", and "Click1" on the match length arrows).
SceneSounds MainMenuSounds();
/// A match: the clicks of its screens, the whistle, kick and goal cheer, the crowd.
SceneSounds MatchSounds();
/// Every scene's, for the asset check.
std::vector<SceneSounds> AllSceneSounds();

/// Adds the object "SoundGallery" (an audio source and the `SoundGallery`) and the object
/// "MusicPlayer" (a looping audio source that plays at start and the `MusicPlayer`).
void BuildSceneSound(kl::Scene& scene, const SceneSounds& sounds);

}  // namespace Brivo::Kickline::Scenes
