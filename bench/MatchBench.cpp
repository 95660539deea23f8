#include <benchmark/benchmark.h>

#include <memory>

#include "app/KicklineGame.h"
#include "app/MatchSimulator.h"
#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::Gameplay::GameControl;

constexpr double kStep = 1.0 / 60.0;
constexpr double kMatchSeconds = 40.0;

std::unique_ptr<KicklineGame> MakeGame() {
    KicklineGame::Options options;
    options.assetsDir = KL_SOURCE_ASSETS_DIR;
    options.match.side1Control = 0;
    options.match.side2Control = 0;
    auto game = std::make_unique<KicklineGame>(kl::Services::ForTests(7), options);
    game->Engine().Ctx().log().SetKeepLines(false);
    game->Engine().SetDrawing(false);
    game->Engine().Ctx().SetPresenting(false);
    return game;
}

/// One frame of a match in play, both sides computer-driven, nothing drawn.
void BM_MatchFrame(benchmark::State& state) {
    const auto game = MakeGame();
    game->Start("Scene1");
    auto* control = game->Engine().ActiveScene()->FindComponent<GameControl>();
    for (auto _ : state) {
        game->Engine().Frame(kStep);
        // Keep the clock from running out so every frame is one of play.
        if (control->MatchTime < 1.0f) control->MatchTime = 40.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchFrame);

/// A whole 40-second match from loading the scene to time-up, computer against computer.
/// "realtime" is how many times faster than the clock it runs.
void BM_WholeMatch(benchmark::State& state) {
    const auto game = MakeGame();
    int goals = 0;
    for (auto _ : state) {
        const auto m = Brivo::Kickline::App::SimulateMatch(*game);
        goals += m.score[0] + m.score[1];
        benchmark::DoNotOptimize(goals);
    }
    state.counters["realtime"] = benchmark::Counter(
        kMatchSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["goals"] =
        benchmark::Counter(static_cast<double>(goals) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond);

/// Building the match scene, as every simulated match starts (screens, pitch, characters).
void BM_MatchSceneLoad(benchmark::State& state) {
    const auto game = MakeGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(&game->Engine().Scenes().LoadNow("Scene1"));
}
BENCHMARK(BM_MatchSceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
