// The main-menu scene: building it from its layouts (every screen of the scene, shown or not)
// and drawing one of its frames in software at 1280×720, as a player's machine does.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SdlRenderer.h"

namespace {

using Brivo::Kickline::App::KicklineGame;

std::unique_ptr<KicklineGame> MenuGame(bool smooth = false) {
    auto services = kl::Services::ForTests(7);
    kl::SdlRenderer::Options o;
    o.mode = kl::SdlRenderer::Mode::Offscreen;
    o.width = 1280;
    o.height = 720;
    o.assetsDir = KL_SOURCE_ASSETS_DIR;
    o.smoothScaling = smooth;
    services.renderer = std::make_unique<kl::SdlRenderer>(o);
    KicklineGame::Options options;
    options.assetsDir = KL_SOURCE_ASSETS_DIR;
    return std::make_unique<KicklineGame>(std::move(services), options);
}

void BM_MenuSceneBuild(benchmark::State& state) {
    auto game = MenuGame();
    game->Start("MainMenu");
    game->Engine().Frame(1.0 / 60.0);  // pictures and strings loaded once, as after start-up
    for (auto _ : state) {
        auto& scene = game->Engine().Scenes().LoadNow("MainMenu");
        benchmark::DoNotOptimize(&scene);
    }
}
BENCHMARK(BM_MenuSceneBuild)->Unit(benchmark::kMillisecond);

// Argument: smooth scaling on (1, as a window draws) or off (0, as headless runs draw).
void BM_MenuFrame1280x720(benchmark::State& state) {
    auto game = MenuGame(state.range(0) != 0);
    game->Start("MainMenu");
    for (int i = 0; i < 10; ++i)
        game->Engine().Frame(1.0 / 60.0);
    for (auto _ : state)
        game->Engine().Frame(1.0 / 60.0);  // the whole frame: updates, layout, drawing
}
BENCHMARK(BM_MenuFrame1280x720)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
