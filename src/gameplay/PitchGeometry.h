#pragma once

#include "platform/core/Vec.h"

namespace Brivo::Kickline::Gameplay {

/// Where things are on the pitch, in units: x to the right, y up, the centre at x = 0 and the
/// ground at y = 0. The match rules and the scene builders both read these, so the characters
/// aim at the goals the scene builds and restart where the scene first put them.
struct PitchGeometry {
    /// Goal mouths at x = -kGoalLine (left) and +kGoalLine (right); shots aim at their foot.
    static constexpr float kGoalLine = 57.0f;
    static constexpr float kGoalBack = 64.0f;  // back of the net
    static constexpr float kCrossbar = 22.0f;  // underside of the bar
    static constexpr float kWall = 68.0f;      // walls behind the goals
    /// The roof over each goal climbs this much from the front of the bar to the wall.
    static constexpr float kRoofRise = 4.0f;
    static constexpr float kCeiling = 62.0f;

    /// Side 1 stands at x = -kRestartX and side 2 at +kRestartX, at the start and after a goal.
    static constexpr float kRestartX = 42.0f;
    /// The ball drops from here at the start and after a goal.
    static constexpr kl::Vec3 kBallRestart{0.0f, 30.0f, 0.0f};
    /// A penalty at the goal on the right: the ball's spot, just inside the kicker's own half
    /// so both shots fly their long-range flight; where the kicker stands and where the
    /// defender waits (mirrored for the goal on the left).
    static constexpr float kPenaltySpotX = -4.0f;
    static constexpr float kPenaltyKickerX = -10.0f;
    static constexpr float kPenaltyKeeperX = 40.0f;
    /// The computer waits this far from the centre in its own half.
    static constexpr float kHomeX = 40.0f;

    /// Where the camera rests, and its orthographic size (half the visible height).
    static constexpr kl::Vec3 kCameraSpot{0.0f, 23.0f, -100.0f};
    static constexpr float kCameraSize = 40.0f;
};

}  // namespace Brivo::Kickline::Gameplay
