#pragma once

#include <optional>
#include <string>

#include "scenes/GameData.h"

namespace kl {
class Scene;
}

namespace Brivo::Kickline::Scenes {

enum class PitchLook { Day, Night };

struct MatchSceneOptions {
    PitchLook look = PitchLook::Day;
    /// Steering of side 1 and side 2: 1 the person, 0 the computer.
    int side1Control = 1;
    int side2Control = 0;
    /// Side 2 steered as the profile's `Team2Control` says (1: a second person on this device,
    /// otherwise the computer) in place of `side2Control`.
    bool side2FromProfile = false;
    /// The computer's level for each side; absent: the profile's `DifficultyLevel`.
    std::optional<int> side1Difficulty;
    std::optional<int> side2Difficulty;
    /// A level score is decided by a golden goal and penalties; absent: as the profile's
    /// `MatchType` says.
    std::optional<bool> knockOut;
};

/// Builds a match scene: pitch floor, walls and ceiling, goals, the two characters, the
/// camera, the controller and the screens it switches.
void BuildMatchScene(kl::Scene& scene, const GameData& data, const MatchSceneOptions& options);

}  // namespace Brivo::Kickline::Scenes
