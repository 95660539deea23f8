// The switch from the menus to a match: from the frame in which the loading screen's four-second
// hold ends, through building the match scene, to the first match frame drawn at 1280×720.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "BenchGame.h"
#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SdlRenderer.h"
#include "profile/DataStorage.h"
#include "ui/MatchLoadingMenuUI.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::UI::MatchLoadingMenuUI;

constexpr double kStep = 1.0 / 60.0;

void BM_MenuToMatchSwitch(benchmark::State& state) {
    auto game = bench::OffscreenGame();
    auto& engine = game->Engine();
    const int field = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Back in the menus with the loading screen shown, held until the next frame ends it;
        // the waiting frames are not drawn, as they are not what is measured.
        engine.Scenes().LoadNow("MainMenu");
        game->Profile().Team1ID = 8;
        game->Profile().Team2ID = 12;
        game->Profile().Field = field;
        engine.SetDrawing(false);
        engine.Frame(kStep);
        game->ShowOnly("MatchLoadingMenuUI");
        const auto* loading = engine.ActiveScene()->FindComponent<MatchLoadingMenuUI>();
        const double end = static_cast<double>(loading->StartTime + loading->kMinimumSeconds);
        while (engine.Ctx().time().time + kStep <= end)
            engine.Frame(kStep);
        engine.SetDrawing(true);
        state.ResumeTiming();

        engine.Frame(kStep);  // the hold ends; the match scene is built at the end of this frame
        engine.Frame(kStep);  // the first match frame
        state.PauseTiming();
        if (engine.ActiveScene()->Name() == "MainMenu")
            throw std::runtime_error("the match scene did not start");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MenuToMatchSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
