// The main-menu scene: building it from its layouts (every screen of the scene, shown or not)
// and drawing one of its frames in software at 1280×720, as a player's machine does.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SdlRenderer.h"

namespace {

using Brivo::Kickline::App::KicklineGame;

void BM_MenuSceneBuild(benchmark::State& state) {
    auto game = bench::OffscreenGame();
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
    auto game = bench::OffscreenGame(state.range(0) != 0);
    game->Start("MainMenu");
    for (int i = 0; i < 10; ++i)
        game->Engine().Frame(1.0 / 60.0);
    for (auto _ : state)
        game->Engine().Frame(1.0 / 60.0);  // the whole frame: updates, layout, drawing
}
BENCHMARK(BM_MenuFrame1280x720)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same in a software window, as a desktop without a GPU shows the menu: smooth scaling,
// only what changed redrawn (the pulsing button and what lies under it), in the window's own
// pixel format.
void BM_MenuFrameWindow1280x720(benchmark::State& state) {
    auto game = bench::OffscreenGame(true, true, true);
    game->Start("MainMenu");
    for (int i = 0; i < 10; ++i)
        game->Engine().Frame(1.0 / 60.0);
    for (auto _ : state)
        game->Engine().Frame(1.0 / 60.0);
}
BENCHMARK(BM_MenuFrameWindow1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
