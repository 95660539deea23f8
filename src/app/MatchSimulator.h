#pragma once

#include <array>
#include <iosfwd>
#include <vector>

namespace Brivo::Kickline::App {

class KicklineGame;

/// What one computer-against-computer match produced, as observed from outside the match.
struct SimulatedMatch {
    struct Goal {
        int side = 0;       // 1 or 2: who scored
        float time = 0.0f;  // seconds of the clock played when it went in
    };
    std::array<int, 2> score{0, 0};
    std::vector<Goal> goals;
    std::array<std::array<int, 2>, 2> shots{};  // [side - 1][shot type]
    std::vector<int> kickoffs;                  // +1 right, -1 left, in order
    bool finished = false;                      // the clock ran out within the time limit
};

/// Plays one match of "Scene1" with both sides steered by the computer, at a fixed step of
/// 1/60 s without drawing, until the match is over (or `limitSeconds` of game time passed).
SimulatedMatch SimulateMatch(KicklineGame& game, double limitSeconds = 120.0);

/// How one computer level fared against another over a run of matches.
struct LevelDuel {
    int matches = 0;
    int wins = 0;  // of the first level
    int draws = 0;
    int losses = 0;
    int goalsFor = 0;  // scored by the first level
    int goalsAgainst = 0;
    double GoalDifferencePerMatch() const {
        return matches ? static_cast<double>(goalsFor - goalsAgainst) / matches : 0.0;
    }
};

/// Plays `matches` computer-against-computer matches of level `first` against level `second`
/// (`Gameplay::Difficulty` values), the first level on side 1 in even matches and on side 2 in
/// odd ones so neither gains from a side; the match options are put back afterwards.
LevelDuel PlayLevels(KicklineGame& game, int first, int second, int matches);

/// Plays `matches` matches, writing one JSON line per match and a closing summary line to
/// `out`; the game's log is silenced so nothing else mixes into them. Returns the process exit
/// code: 0, or 1 when a match did not finish.
int RunSimulation(KicklineGame& game, int matches, std::ostream& out);

}  // namespace Brivo::Kickline::App
