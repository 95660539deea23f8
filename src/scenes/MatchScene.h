#pragma once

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
};

/// Pitch geometry of the match scenes, in units.
struct Pitch {
    static constexpr float kGoalLine = 57.0f;  // goal mouth
    static constexpr float kGoalBack = 64.0f;  // back of the net
    static constexpr float kCrossbar = 22.0f;  // underside of the bar
    static constexpr float kWall = 68.0f;      // walls behind the goals
    static constexpr float kCeiling = 62.0f;
};

/// Builds a match scene: pitch floor, walls and ceiling, goals, the two characters, the
/// camera, the controller and the screens it switches.
void BuildMatchScene(kl::Scene& scene, const GameData& data, const MatchSceneOptions& options);

}  // namespace Brivo::Kickline::Scenes
