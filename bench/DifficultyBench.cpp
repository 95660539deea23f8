#include <benchmark/benchmark.h>

#include <memory>

#include "app/KicklineGame.h"
#include "app/MatchSimulator.h"
#include "gameplay/Difficulty.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::Gameplay::Difficulty;

constexpr int kMatches = 200;

/// Each level of the computer against another over `kMatches` seeded matches, sides swapped
/// every match. "goalDiff" is the first level's goal difference per match: above 0 for each
/// harder level against the one below it; "wins", "draws" and "losses" are the first level's.
void BM_LevelDuel(benchmark::State& state) {
    const auto first = static_cast<int>(state.range(0));
    const auto second = static_cast<int>(state.range(1));
    Brivo::Kickline::App::LevelDuel total;
    unsigned seed = 1;
    for (auto _ : state) {
        KicklineGame::Options options;
        options.assetsDir = KL_SOURCE_ASSETS_DIR;
        KicklineGame game(kl::Services::ForTests(seed++), options);
        game.Engine().Ctx().log().SetKeepLines(false);
        game.Engine().SetDrawing(false);
        const auto duel = Brivo::Kickline::App::PlayLevels(game, first, second, kMatches);
        total.matches += duel.matches;
        total.wins += duel.wins;
        total.draws += duel.draws;
        total.losses += duel.losses;
        total.goalsFor += duel.goalsFor;
        total.goalsAgainst += duel.goalsAgainst;
    }
    state.counters["goalDiff"] = total.GoalDifferencePerMatch();
    state.counters["wins"] = total.wins;
    state.counters["draws"] = total.draws;
    state.counters["losses"] = total.losses;
}

constexpr auto kEasy = static_cast<long>(Difficulty::Easy);
constexpr auto kNormal = static_cast<long>(Difficulty::Normal);
constexpr auto kHard = static_cast<long>(Difficulty::Hard);

BENCHMARK(BM_LevelDuel)
    ->ArgNames({"first", "second"})
    ->Args({kNormal, kEasy})
    ->Args({kHard, kNormal})
    ->Args({kHard, kEasy})
    ->Args({kNormal, kNormal})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
