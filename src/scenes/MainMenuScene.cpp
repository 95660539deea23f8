#include "scenes/MainMenuScene.h"

#include "gameplay/PitchGeometry.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/AdServiceControl.h"
#include "presentation/IAPControl.h"
#include "scenes/DataStorageLoader.h"
#include "scenes/SceneScreens.h"
#include "scenes/SceneSounds.h"

namespace Brivo::Kickline::Scenes {

void BuildMainMenuScene(kl::Scene& scene, const GameData& data) {
    // The menus change only when something happens: a window skips their still frames.
    scene.SetIdleWhenStill(true);
    kl::Object& cameraObject = scene.CreateObject("Main Camera");
    // The menus look at the stadium as the match camera does.
    cameraObject.SetLocalPosition(Gameplay::PitchGeometry::kCameraSpot);
    auto& camera = cameraObject.AddComponent<kl::Camera>();
    camera.orthographicSize = Gameplay::PitchGeometry::kCameraSize;
    BuildSceneSound(scene, MainMenuSounds(data.sounds ? *data.sounds : std::vector<std::string>{}));

    kl::Object& loaderObject = scene.CreateObject("DataStorageLoader");
    auto& loader = loaderObject.AddComponent<Catalog::DataStorageLoader>();
    loader.m_DataStorage = data.profile;
    loader.m_LeagueControl = data.league;

    // The menus sit over the day stadium, as the match does, dimmed once when it is loaded:
    // a blended full-screen veil costs a software-drawn frame about 5 ms, a tinted copy 6.
    kl::Object& backdrop = scene.CreateObject("Backdrop");
    backdrop.AddComponent<kl::SpriteRenderer>("menu_backdrop", -100);
    camera.background = {0.18f, 0.52f, 0.2f, 1.0f};

    // The advertising service starts with the menus; no banner is ever shown over them.
    kl::Object& ads = scene.CreateObject("IAPControl");
    ads.AddComponent<IAPControl>().m_AdSettings = data.ads;
    scene.CreateObject("AdServiceControl").AddComponent<AdServiceControl>();

    BuildSceneScreens(scene, data, camera);
}

}  // namespace Brivo::Kickline::Scenes
