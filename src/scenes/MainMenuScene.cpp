#include "scenes/MainMenuScene.h"

#include "catalog/DataStorageLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "scenes/SceneSounds.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::Scenes {

void BuildMainMenuScene(kl::Scene& scene, const GameData& data) {
    kl::Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetLocalPosition({0.0f, 23.0f, -100.0f});
    auto& camera = cameraObject.AddComponent<kl::Camera>();
    BuildSceneSound(scene, MainMenuSounds());

    kl::Object& loaderObject = scene.CreateObject("DataStorageLoader");
    auto& loader = loaderObject.AddComponent<Catalog::DataStorageLoader>();
    loader.m_DataStorage = data.profile;
    loader.m_LeagueControl = data.league;

    kl::Object& root = scene.CreateObject("UIControl");
    auto& registry = root.AddComponent<UI::UIControl>();
    registry.m_EventCamera = &camera;
    registry.m_DataStorage = data.profile;
    kl::Object& menu = scene.CreateObject("MainMenuUI", &root);
    registry.m_MainMenuUI = &menu;
}

}  // namespace Brivo::Kickline::Scenes
