#pragma once

#include "gameplay/UpdateOrder.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {
class Rigidbody2D;
}

namespace Brivo::Kickline::Gameplay {

/// A character's movement: turns the steering input into horizontal speed every physics step,
/// jumps, and tests every frame whether the character stands on the ground. It only ever sets
/// the body's velocity, never its position.
class PlayerPhysics : public kl::Component {
public:
    static constexpr float kAcceleration = 10.0f;  // per physics step
    static constexpr float kMaxSpeed = 30.0f;
    static constexpr float kBraking = 0.1f;  // share of the speed lost per step without input
    static constexpr float kJumpSpeed = 70.0f;
    static constexpr float kGroundProbeRadius = 4.0f;
    static constexpr int kUpdateOrder = UpdateOrder::kGroundTest;

    /// Written by the character every frame: x is -1, 0 or +1, y stays 0.
    kl::Vec2 m_MovementInput{};
    bool m_InControl = false;
    bool m_IsOnGround = false;

    /// Leaves the ground with vertical speed 70, keeping the horizontal speed; only on the
    /// ground.
    void Jump();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    kl::Rigidbody2D* Body();

    kl::Rigidbody2D* m_Body = nullptr;
};

}  // namespace Brivo::Kickline::Gameplay
