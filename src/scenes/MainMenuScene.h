#pragma once

#include "scenes/GameData.h"

namespace kl {
class Scene;
}

namespace Brivo::Kickline::Scenes {

/// The main-menu scene: the screen registry and the profile loader (its screens come with the
/// menus).
void BuildMainMenuScene(kl::Scene& scene, const GameData& data);

}  // namespace Brivo::Kickline::Scenes
