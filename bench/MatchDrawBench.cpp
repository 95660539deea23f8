// One drawn frame of the real match scene (computer against computer, in play) in software at
// 1280×720: the figures are the median and the 99th percentile of the drawing alone, and how
// much of the screen was redrawn (a window redraws only what changed), and how many drawings a
// frame SDL still turns as it draws them (no kept turned copy).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "app/KicklineGame.h"
#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/SdlRenderer.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;

constexpr double kStep = 1.0 / 60.0;

void DrawMatch(benchmark::State& state, std::unique_ptr<Brivo::Kickline::App::KicklineGame> game) {
    game->MatchOptions().side1Control = 0;
    game->MatchOptions().side2Control = 0;
    game->Start("Scene1");
    kl::Engine& engine = game->Engine();
    for (int i = 0; i < 120; ++i)
        engine.Frame(kStep);  // kick-off done, pictures and strings loaded
    auto* control = engine.ActiveScene()->FindComponent<GameControl>();
    auto& renderer = static_cast<kl::SdlRenderer&>(*engine.Ctx().renderer());
    std::vector<double> ms;
    long long pixels = 0;
    int whole = 0;
    long long turned = 0;
    for (auto _ : state) {
        // The match moves on undrawn; only the drawing is timed.
        engine.SetDrawing(false);
        engine.Frame(kStep);
        if (control && control->MatchTime < 1.0f) control->MatchTime = 40.0f;
        const auto start = std::chrono::steady_clock::now();
        renderer.DrawFrame(*engine.ActiveScene());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
        pixels += renderer.LastFrame().pixels;
        if (renderer.LastFrame().whole) ++whole;
        for (const kl::DrawOp& op : renderer.LastList().Ops())
            if (op.angle != 0.0) ++turned;
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        const auto frames = static_cast<double>(ms.size());
        state.counters["redrawn_share"] = static_cast<double>(pixels) / (frames * 1280.0 * 720.0);
        state.counters["whole_frames"] = whole / frames;
        state.counters["turned_as_drawn"] = static_cast<double>(turned) / frames;
    }
}

// Arguments: smooth scaling on (1, as a window draws) or off (0, as headless runs draw); only
// what changed redrawn (1, as a window draws) or every frame whole (0).
void BM_MatchDrawFrame1280x720(benchmark::State& state) {
    DrawMatch(state, bench::OffscreenGame(state.range(0) != 0, state.range(1) != 0));
}
BENCHMARK(BM_MatchDrawFrame1280x720)
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->UseManualTime()
    ->Iterations(1500)
    ->Unit(benchmark::kMillisecond);

// The same in a software window, as a desktop without a GPU draws it: into the window's own
// surface, in its pixel format (RGB888 under X and SDL's dummy driver).
void BM_MatchDrawFrameWindow1280x720(benchmark::State& state) {
    DrawMatch(state, bench::OffscreenGame(true, true, true));
}
BENCHMARK(BM_MatchDrawFrameWindow1280x720)
    ->UseManualTime()
    ->Iterations(1500)
    ->Unit(benchmark::kMillisecond);

}  // namespace
