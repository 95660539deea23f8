/*
 * Builds a scene's screens in one pass: the shared game data is packed into a ScreenData, the kit
 * builds the registry from the scene's name, and that registry then gets its event camera.
 */
#include "scenes/SceneScreens.h"

#include "platform/core/Scene.h"
#include "scenes/GameData.h"
#include "ui/UIControl.h"
#include "ui/kit/ScreenKit.h"

namespace Brivo::Kickline::Scenes {

UI::UIControl& BuildSceneScreens(kl::Scene& scene, const GameData& data, kl::Camera& eventCamera) {
    UI::ScreenData shared{data.content, data.profile,       data.league, &data.kit->Texts(),
                          data.links,   data.debugControls, data.ads};
    shared.settings = data.settings;
    UI::UIControl& registry = data.kit->BuildScene(scene, scene.Name(), shared);
    registry.m_EventCamera = &eventCamera;
    return registry;
}

}  // namespace Brivo::Kickline::Scenes
