// Start-up to the first drawn frame: services, catalogue, templates, the offscreen renderer,
// the match scene and one drawn frame, as `kickline --headless` does before its script runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/render/SdlRenderer.h"

namespace {

void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto game = bench::OffscreenGame();
        game->Start("Scene1");
        game->Engine().Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(game->Engine().Ctx().time().frameCount);
    }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
