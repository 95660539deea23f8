/*
 * Compile-time constants read when the match's bodies and colliders are set up, grouped by player,
 * ball and surfaces.
 */
#pragma once

#include "platform/core/Vec.h"

namespace Brivo::Kickline::Scenes {

/// The match's physical feel, in units, seconds and the engine's mass units (see
/// docs/physics.md for why these values).
struct PhysicsTuning {
    static constexpr float kGravity = -200.0f;

    static constexpr float kPlayerMass = 6.0f;
    static constexpr float kPlayerGravityScale = 1.0f;
    static constexpr kl::Vec2 kPlayerBodySize{5.0f, 8.0f};
    // The scene builder centres the torso half its height up, so it spans 0 to 8 above the feet;
    // the head, centred at 10.5, spans 7 to 14 and overlaps it by 1, leaving no gap.
    static constexpr float kPlayerHeadRadius = 3.5f;
    static constexpr float kPlayerHeadHeight = 10.5f;
    static constexpr float kPlayerFriction = 0.0f;

    static constexpr float kBallRadius = 2.5f;
    static constexpr float kBallMass = 1.0f;
    // Scales kGravity for the ball: -200 * 0.375 = -75, a much slower fall than the players'.
    static constexpr float kBallGravityScale = 0.375f;
    static constexpr float kBallRestitution = 0.6f;
    static constexpr float kBallFriction = 0.4f;
    static constexpr float kBallLinearDamping = 0.1f;

    static constexpr float kGroundFriction = 0.6f;
    static constexpr float kGroundRestitution = 0.0f;
    static constexpr float kWallFriction = 0.2f;
    static constexpr float kWallRestitution = 0.6f;
    static constexpr float kPostRestitution = 0.7f;
    static constexpr float kNetRestitution = 0.1f;
};

}  // namespace Brivo::Kickline::Scenes
