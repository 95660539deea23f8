/*
 * Fills the two scenes that come before play, each with a black camera and one object whose
 * component gets its picture names here. The splash scene also creates the fade and the global
 * content object.
 */
#include "scenes/StartScenes.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "presentation/FadeSystem.h"
#include "presentation/GlobalContent.h"
#include "presentation/LoadingScreen.h"
#include "presentation/SplashControl.h"

namespace Brivo::Kickline::Scenes {
namespace {

void BlackCamera(kl::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<kl::Camera>();
    // Opaque black, since the fourth component is the alpha.
    camera.background = {0.0f, 0.0f, 0.0f, 1.0f};
}

}  // namespace

void BuildSplashScene(kl::Scene& scene, const GameData& data) {
    BlackCamera(scene);
    // The fade goes first: the splash starts it when it starts.
    scene.CreateObject("FadeSystem").AddComponent<FadeSystem>();
    auto& splash = scene.CreateObject("SplashControl").AddComponent<SplashControl>();
    splash.Screens = {"splash_1", "splash_2"};
    auto& global = scene.CreateObject("GlobalContent").AddComponent<GlobalContent>();
    // The lookup goes by the name RegisterTemplates uses, so the library must be filled before
    // this scene is built. Without a library the field keeps its default.
    if (data.templates) global.GoalGUIEffect1 = data.templates->Find("GoalEffect");
}

void BuildLoadingScene(kl::Scene& scene, const GameData& /*data*/) {
    BlackCamera(scene);
    auto& loading = scene.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
    loading.Back = "menu_backdrop";
    loading.Images = {"loading_1", "loading_2", "loading_3", "loading_4"};
    loading.ControlHint = "loading_hint";
}

}  // namespace Brivo::Kickline::Scenes
