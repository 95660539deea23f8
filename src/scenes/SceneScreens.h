#pragma once

namespace kl {
class Camera;
class Scene;
}  // namespace kl
namespace Brivo::Kickline::UI {
class UIControl;
}

namespace Brivo::Kickline::Scenes {

struct GameData;

/// The screen registry of `scene` with every screen its layouts list (assets/ui/scenes.json,
/// by the scene's name), wired to the shared data; touches go through `eventCamera`.
UI::UIControl& BuildSceneScreens(kl::Scene& scene, const GameData& data, kl::Camera& eventCamera);

}  // namespace Brivo::Kickline::Scenes
