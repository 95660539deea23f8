#include "scenes/MainMenuScene.h"

#include "catalog/DataStorageLoader.h"
#include "gameplay/PitchGeometry.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "scenes/SceneScreens.h"
#include "scenes/SceneSounds.h"

namespace Brivo::Kickline::Scenes {

void BuildMainMenuScene(kl::Scene& scene, const GameData& data) {
    kl::Object& cameraObject = scene.CreateObject("Main Camera");
    // The menus look at the stadium as the match camera does.
    cameraObject.SetLocalPosition(Gameplay::PitchGeometry::kCameraSpot);
    auto& camera = cameraObject.AddComponent<kl::Camera>();
    camera.orthographicSize = Gameplay::PitchGeometry::kCameraSize;
    BuildSceneSound(scene, MainMenuSounds());

    kl::Object& loaderObject = scene.CreateObject("DataStorageLoader");
    auto& loader = loaderObject.AddComponent<Catalog::DataStorageLoader>();
    loader.m_DataStorage = data.profile;
    loader.m_LeagueControl = data.league;

    BuildSceneScreens(scene, data, camera);
}

}  // namespace Brivo::Kickline::Scenes
