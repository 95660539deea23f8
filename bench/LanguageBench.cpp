// A language switch in the main-menu scene with every screen built: the tables read again, every
// localised picture swapped and every label of the shown screens given its text, font, size and
// alignment. Goal: at most 5 ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/localization/Localization.h"
#include "ui/UIControl.h"

namespace {

using kl::LanguageCode;

// Argument: 0 the scene as it starts (the main menu shown), 1 every screen of it shown, so
// every label of the scene hears the switch.
void BM_LanguageSwitch(benchmark::State& state) {
    auto game = bench::OffscreenGame();
    game->Start("MainMenu");
    game->Engine().Frame(1.0 / 60.0);
    if (state.range(0) != 0)
        if (auto* ui = Brivo::Kickline::UI::UIControl::Current())
            for (kl::Object* screen : ui->Screens())
                if (screen) screen->SetActive(true);
    auto& languages = game->Engine().Ctx().localization();
    bool persian = false;
    for (auto _ : state) {
        persian = !persian;
        benchmark::DoNotOptimize(
            languages.SwitchLanguage(persian ? LanguageCode::FA : LanguageCode::EN));
    }
}
BENCHMARK(BM_LanguageSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The switch and the frame after it, drawn at 1280×720: what a player waits for.
void BM_LanguageSwitchAndFrame(benchmark::State& state) {
    auto game = bench::OffscreenGame();
    game->Start("MainMenu");
    game->Engine().Frame(1.0 / 60.0);
    auto& languages = game->Engine().Ctx().localization();
    bool persian = false;
    for (auto _ : state) {
        persian = !persian;
        languages.SwitchLanguage(persian ? LanguageCode::FA : LanguageCode::EN);
        game->Engine().Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_LanguageSwitchAndFrame)->Unit(benchmark::kMillisecond);

}  // namespace
