// Screen layout files: any file builds a screen through the kit or is refused with one error
// naming the file and object; never a fault.
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "FuzzDir.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/ScreenClasses.h"
#include "ui/UIControl.h"
#include "ui/kit/ScreenData.h"
#include "ui/kit/ScreenKit.h"

using namespace Brivo::Kickline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The theme, texts, kit and engine are made once per process and shared by all inputs; only
    // layout.json changes between them.
    static const std::filesystem::path assets = KL_FUZZ_ASSETS_DIR;
    static const UI::ScreenKit kit(UI::Theme::Load(assets / "ui" / "theme.json"),
                                   UI::TextTable::Load(assets, "EN"), Scenes::ScreenClasses(),
                                   fuzz::Dir());
    static kl::Engine engine(kl::Services::ForTests());
    fuzz::Write(fuzz::Dir() / "layout.json", data, size);
    engine.Scenes().Register("Fuzz", [](kl::Scene& scene) {
        auto& registry = scene.CreateObject("UIControl").AddComponent<UI::UIControl>();
        const UI::ScreenData none;
        // Caught inside the builder, so a refused layout still leaves a scene for LoadNow and the
        // frame below. Only runtime_error counts as a refusal: another exception type leaves this
        // handler and is not taken as a pass.
        try {
            kit.BuildScreen(scene, registry, "layout.json", none);
        } catch (const std::runtime_error&) {
        }
    });
    engine.Scenes().LoadNow("Fuzz");
    // A layout that builds must also survive one frame of the engine.
    engine.Frame(1.0 / 60.0);
    return 0;
}
