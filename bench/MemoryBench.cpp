// The pixel bytes the renderer holds once a screen has settled, by kind (loaded pictures, their
// copies at the drawn size, small pictures' and widgets' copies, strings, turned copies), in
// the main menu and in a played match, at 1280×720 and 3840×2160, smooth scaling and only what
// changed redrawn, as a window draws. Counters in KiB; the time is one settled frame's.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "app/KicklineGame.h"
#include "platform/core/Engine.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextureCache.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void Held(benchmark::State& state, const std::string& scene) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    auto game = bench::OffscreenGame(true, true, false, width, height);
    game->MatchOptions().side1Control = 0;
    game->MatchOptions().side2Control = 0;
    game->Start(scene);
    kl::Engine& engine = game->Engine();
    for (int i = 0; i < 300; ++i)
        engine.Frame(kStep);  // settled: the menu's entrance over, the match in play
    for (auto _ : state)
        engine.Frame(kStep);
    const auto& textures = static_cast<kl::SdlRenderer&>(*engine.Ctx().renderer()).Textures();
    const kl::TextureCache::Footprint held = textures.Held();
    const auto kib = [](std::size_t bytes) { return static_cast<double>(bytes) / 1024.0; };
    state.counters["pictures_KiB"] = kib(held.pictures);
    state.counters["scaled_KiB"] = kib(held.scaled);
    state.counters["small_KiB"] = kib(held.small);
    state.counters["widgets_KiB"] = kib(held.widgets);
    state.counters["texts_KiB"] = kib(held.texts);
    state.counters["turned_KiB"] = kib(held.turned);
    state.counters["total_KiB"] = kib(held.Total());
}

void BM_HeldMenu(benchmark::State& state) {
    Held(state, "MainMenu");
}
void BM_HeldMatch(benchmark::State& state) {
    Held(state, "Scene1");
}
BENCHMARK(BM_HeldMenu)
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeldMatch)
    ->Args({1280, 720})
    ->Args({3840, 2160})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// What a backdrop that gave its pixels back costs when they are needed again (the first frame
// of a zoom): the picture loaded again into its texture, 1560×570 pixels.
void BM_BackdropPixelsAgain(benchmark::State& state) {
    auto game = bench::OffscreenGame(true, true);
    game->MatchOptions().side1Control = 0;
    game->MatchOptions().side2Control = 0;
    game->Start("Scene1");
    kl::Engine& engine = game->Engine();
    for (int i = 0; i < 120; ++i)
        engine.Frame(kStep);
    auto& textures = static_cast<kl::SdlRenderer&>(*engine.Ctx().renderer()).Textures();
    const kl::TextureCache::SpriteView* pitch = textures.Sprite("pitch_day");
    if (!pitch) {
        state.SkipWithError("no pitch_day sprite");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        engine.Frame(kStep);
        engine.Frame(kStep);  // drawn through its copy: given back
        const std::size_t before = textures.Held().pictures;
        state.ResumeTiming();
        textures.NeedPixels(pitch->picture->texture);
        state.PauseTiming();
        state.counters["given_back_KiB"] =
            static_cast<double>(textures.Held().pictures - before) / 1024.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BackdropPixelsAgain)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
