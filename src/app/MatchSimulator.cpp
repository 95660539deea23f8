/*
 * Plays computer-against-computer matches at a fixed step and works out what happened by comparing
 * the match's state after each frame with what was seen before. SimulateMatch does this for one
 * match; PlayLevels and RunSimulation call it repeatedly, one to tally two levels against each
 * other, the other to print JSON. They share the game's match options, which SimulateMatch changes
 * and does not put back itself.
 */
#include "app/MatchSimulator.h"

#include <cmath>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/KicklineGame.h"
#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace Brivo::Kickline::App {
namespace {

using Gameplay::GameControl;

constexpr double kStep = 1.0 / 60.0;

// Rounds to two decimals after widening to double, so 12.3456f is written as 12.35; a plain
// widened 0.1f would print as 0.10000000149011612.
double Rounded(float v) {
    return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

// ordered_json keeps the keys in the order given here. A braced list made up of pairs that start
// with a string becomes an object, while plain numbers, as in the score, become an array.
nlohmann::ordered_json ToJson(const SimulatedMatch& m, int index) {
    nlohmann::ordered_json goals = nlohmann::ordered_json::array();
    for (const auto& g : m.goals)
        goals.push_back({{"side", g.side}, {"time", Rounded(g.time)}});
    return {
        {"match", index},
        {"score", {m.score[0], m.score[1]}},
        {"goals", goals},
        {"shots",
         {{"side1", {m.shots[0][0], m.shots[0][1]}}, {"side2", {m.shots[1][0], m.shots[1][1]}}}},
        {"kickoffs", m.kickoffs}};
}

}  // namespace

// Leaves the difficulty options alone, so the levels set by PlayLevels stay in force.
SimulatedMatch SimulateMatch(KicklineGame& game, double limitSeconds) {
    game.MatchOptions().side1Control = 0;
    game.MatchOptions().side2Control = 0;
    game.MatchOptions().side2FromProfile = false;
    // The computer against itself plays the match as it ends, level or not.
    game.MatchOptions().knockOut = false;
    auto& engine = game.Engine();
    engine.SetDrawing(false);
    kl::Scene& scene = engine.Scenes().LoadNow("Scene1");

    SimulatedMatch result;
    auto* control = scene.FindComponent<GameControl>();
    // A scene without a match gives an empty result with `finished` false, which RunSimulation
    // reports as exit code 1.
    if (!control) return result;
    int lastState = control->m_GameState;
    // The fraction is dropped: the default 120 s gives 7200 frames, and a limit shorter than one
    // step gives none.
    const auto frames = static_cast<long long>(limitSeconds / kStep);
    for (long long f = 0; f < frames && control->m_GameState != GameControl::kStateOver; ++f) {
        engine.Frame(kStep);
        // Catches up one goal at a time, so a score that rises by two within a frame adds two
        // entries with the same time. With a limit of 90 and 60 left on the clock, that time is
        // 30.
        for (int side = 0; side < 2; ++side)
            while (result.score[side] < control->m_PlayersScore[side]) {
                ++result.score[side];
                result.goals.push_back({side + 1, control->MatchLimitTime - control->MatchTime});
            }
        // The goal sequence hands play back in the frame it kicks off, before any physics
        // step has moved the ball on.
        if (lastState == GameControl::kStateGoal &&
            control->m_GameState == GameControl::kStatePlaying)
            if (auto* ball = scene.FindComponent<Gameplay::Ball>())
                if (auto* body = ball->GetObject().GetComponent<kl::Rigidbody2D>())
                    result.kickoffs.push_back(body->Velocity().x >= 0.0f ? 1 : -1);
        // Updated last, because the kick-off test above needs the state of the frame before.
        lastState = control->m_GameState;
    }
    // Asks the match, not the frame count, so one that ends on the last allowed frame still counts
    // as finished.
    result.finished = control->m_GameState == GameControl::kStateOver;
    // A side without a player keeps its shots at zero.
    for (int side = 0; side < 2; ++side)
        if (const auto* player = control->m_Players[static_cast<std::size_t>(side)])
            for (int type = 0; type < 2; ++type)
                result.shots[side][type] = player->ShotsByType[static_cast<std::size_t>(type)];
    return result;
}

LevelDuel PlayLevels(KicklineGame& game, int first, int second, int matches) {
    // Saved before the loop and put back after it, which also undoes the control and knock-out
    // settings made by SimulateMatch.
    const auto saved = game.MatchOptions();
    LevelDuel duel;
    for (int i = 0; i < matches; ++i) {
        const bool firstOnSide1 = i % 2 == 0;
        game.MatchOptions().side1Difficulty = firstOnSide1 ? first : second;
        game.MatchOptions().side2Difficulty = firstOnSide1 ? second : first;
        const SimulatedMatch m = SimulateMatch(game);
        // Scores are stored by side, so they are turned back into levels: in match 1 the first
        // level is on side 2, and a 2:3 score gives mine 3, theirs 2, a win.
        const int mine = m.score[firstOnSide1 ? 0 : 1];
        const int theirs = m.score[firstOnSide1 ? 1 : 0];
        ++duel.matches;
        duel.goalsFor += mine;
        duel.goalsAgainst += theirs;
        if (mine > theirs)
            ++duel.wins;
        else if (mine < theirs)
            ++duel.losses;
        else
            ++duel.draws;
    }
    game.MatchOptions() = saved;
    return duel;
}

int RunSimulation(KicklineGame& game, int matches, std::ostream& out) {
    // The match lines are the output: the game's diagnostics ("Goal", ...) would mix into them.
    kl::Log& log = game.Engine().Ctx().log();
    log.SetSink({});
    log.SetKeepLines(false);
    // Nothing is shown: poses, shadows, trails, effects and the match display are skipped.
    game.Engine().Ctx().SetPresenting(false);
    int side1Wins = 0;
    int side2Wins = 0;
    int draws = 0;
    int goals = 0;
    int right = 0;
    int left = 0;
    bool allFinished = true;
    for (int i = 0; i < matches; ++i) {
        const SimulatedMatch m = SimulateMatch(game);
        // One unfinished match keeps this false for good, but the remaining matches are still
        // played and printed.
        allFinished = allFinished && m.finished;
        // dump() without an indent writes no line breaks, so each match takes exactly one line.
        out << ToJson(m, i).dump() << '\n';
        if (m.score[0] > m.score[1])
            ++side1Wins;
        else if (m.score[1] > m.score[0])
            ++side2Wins;
        else
            ++draws;
        goals += m.score[0] + m.score[1];
        for (int k : m.kickoffs)
            (k > 0 ? right : left) += 1;
    }
    const nlohmann::ordered_json summary = {{"summary",
                                             {{"matches", matches},
                                              {"side1Wins", side1Wins},
                                              {"side2Wins", side2Wins},
                                              {"draws", draws},
                                              {"goals", goals},
                                              {"kickoffsRight", right},
                                              {"kickoffsLeft", left}}}};
    out << summary.dump() << '\n';
    out.flush();
    return allFinished ? 0 : 1;
}

}  // namespace Brivo::Kickline::App
