#pragma once

#include "scenes/GameData.h"

namespace kl {
class Camera;
class Scene;
}  // namespace kl
namespace Brivo::Kickline::UI {
class UIControl;
}

namespace Brivo::Kickline::Scenes {

/// The screens of a match scene under their registry: the in-match display (flags, score,
/// seconds left, pause button, touch pad), the pause screen and the match-end screen.
UI::UIControl& BuildMatchScreens(kl::Scene& scene, const GameData& data, kl::Camera& eventCamera);

}  // namespace Brivo::Kickline::Scenes
