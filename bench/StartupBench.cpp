// Start-up to the first drawn frame: services, catalogue, templates, the offscreen renderer,
// the match scene and one drawn frame, as `kickline --headless` does before its script runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/render/SdlRenderer.h"

namespace {

void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto services = kl::Services::ForTests(7);
        kl::SdlRenderer::Options o;
        o.mode = kl::SdlRenderer::Mode::Offscreen;
        o.width = 1280;
        o.height = 720;
        o.assetsDir = KL_SOURCE_ASSETS_DIR;
        services.renderer = std::make_unique<kl::SdlRenderer>(o);
        Brivo::Kickline::App::KicklineGame::Options options;
        options.assetsDir = KL_SOURCE_ASSETS_DIR;
        Brivo::Kickline::App::KicklineGame game(std::move(services), options);
        game.Start("Scene1");
        game.Engine().Frame(1.0 / 60.0);
        benchmark::DoNotOptimize(game.Engine().Ctx().time().frameCount);
    }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
