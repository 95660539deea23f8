/*
 * Times the drawing of a small fixed scene in software at 1280×720, without the rest of the game.
 * BuildScene is registered under a name and run by LoadNow, and the timed loop then calls
 * DrawFrame directly on the loaded scene. No engine frame runs in between, so updates are not part
 * of the figure and each pass draws the same scene.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace {

void BuildScene(kl::Scene& s) {
    auto& cam = s.CreateObject("Camera").AddComponent<kl::Camera>();
    cam.orthographicSize = 40.0f;
    s.CreateObject("Pitch").AddComponent<kl::SpriteRenderer>("pitch_day", -10);
    const char* parts[] = {"head", "torso", "shorts", "leg", "boot", "arm", "sleeve"};
    for (int i = 0; i < 20; ++i) {
        // Sprites stand 5 units apart from x = -50 to 45, in four rows from y = -10 to -1. Odd
        // ones are mirrored by a negative x scale, and turns differ: i = 5 gives 35 % 30 = 5
        // degrees.
        auto& o = s.CreateObject("Sprite" + std::to_string(i));
        o.SetPosition({-50.0f + 5.0f * static_cast<float>(i), -10.0f + (i % 4) * 3.0f, 0.0f});
        o.SetLocalRotation(static_cast<float>(i * 7 % 30));
        if (i % 2) o.SetLocalScale({-1.0f, 1.0f, 1.0f});
        o.AddComponent<kl::SpriteRenderer>(i == 0 ? "ball_classic" : parts[i % 7], i);
    }
    auto& canvas = s.CreateObject("UI");
    canvas.AddComponent<kl::Canvas>();
    for (int i = 0; i < 4; ++i) {
        auto& panel = s.CreateObject("Panel" + std::to_string(i), &canvas);
        auto& rt = panel.AddComponent<kl::RectTransform>();
        // The panels sit at x = -600, -200, 200 and 600; at 300 wide they leave gaps of 100.
        rt.anchoredPosition = {-600.0f + 400.0f * static_cast<float>(i), 350.0f};
        rt.sizeDelta = {300.0f, 120.0f};
        panel.AddComponent<kl::Image>(i % 2 ? "panel" : "button");
        auto& label = s.CreateObject("Label", &panel);
        label.AddComponent<kl::RectTransform>().Stretch();
        label.AddComponent<kl::Text>("Score " + std::to_string(i), 48.0f);
    }
}

void BM_DrawFrame1280x720(benchmark::State& state) {
    kl::Services services = kl::Services::ForTests();
    kl::SdlRenderer::Options options;
    options.width = 1280;
    options.height = 720;
    options.assetsDir = KL_SOURCE_ASSETS_DIR;
    options.log = services.log.get();
    options.smoothScaling = state.range(0) != 0;
    auto renderer = std::make_unique<kl::SdlRenderer>(options);
    // Taken before the move below empties the pointer; the renderer itself stays at the same
    // address, kept alive by the engine's services.
    kl::SdlRenderer& r = *renderer;
    services.renderer = std::move(renderer);
    kl::Engine engine(std::move(services));
    engine.Scenes().Register("Bench", BuildScene);
    kl::Scene& scene = engine.Scenes().LoadNow("Bench");
    r.DrawFrame(scene);  // loads the pictures and renders the strings once
    for (auto _ : state)
        r.DrawFrame(scene);
}
// Argument: smooth scaling on (1) or off (0).
BENCHMARK(BM_DrawFrame1280x720)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
