#pragma once

#include "scenes/GameData.h"

namespace kl {
class Scene;
}

namespace Brivo::Kickline::Scenes {

/// The start scene's name: the window opens on it.
inline constexpr const char* kSplashScene = "Splash";
/// A stand-alone loading scene that loads "Gameplay" (a match on the profile's pitch).
inline constexpr const char* kLoadingScene = "Loading";

/// The start scene: the two splash pictures behind a fade from black, then "MainMenu".
void BuildSplashScene(kl::Scene& scene, const GameData& data);
/// The loading screen over "Gameplay".
void BuildLoadingScene(kl::Scene& scene, const GameData& data);

}  // namespace Brivo::Kickline::Scenes
