/*
 * Turns steering input into horizontal velocity on each physics step and leaves vertical speed
 * alone except in a jump. The ground flag refreshed per frame gates jumping, and the body is
 * looked up once, then cached.
 */
#include "gameplay/PlayerPhysics.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace Brivo::Kickline::Gameplay {

kl::Rigidbody2D* PlayerPhysics::Body() {
    if (!m_Body) m_Body = GetObject().GetComponent<kl::Rigidbody2D>();
    return m_Body;
}

void PlayerPhysics::Start() {
    m_InControl = true;
}

void PlayerPhysics::Jump() {
    if (!m_IsOnGround) return;
    // Sets the vertical speed rather than adding to it, so a repeated call before the next ground
    // test gains no extra height.
    if (auto* body = Body()) body->SetVelocity({body->Velocity().x, kJumpSpeed});
}

void PlayerPhysics::Update() {
    // Per frame, before the character's own Update reads it (UpdateOrder).
    const kl::Vec3 p = GetObject().Position();
    m_IsOnGround = GetScene().Physics().OverlapsTagged({p.x, p.y}, kGroundProbeRadius, "Ground");
}

void PlayerPhysics::FixedUpdate() {
    auto* body = Body();
    if (!body) return;
    const kl::Vec2 v = body->Velocity();
    float vx = 0.0f;
    // From rest, held input gives 10, 20, then 30; without input 30 decays to 27, then 24.3.
    if (m_InControl && !(m_MovementInput == kl::Vec2{}))
        vx = std::clamp(v.x + kAcceleration * m_MovementInput.x, -kMaxSpeed, kMaxSpeed);
    else
        vx = v.x - kBraking * v.x;
    body->SetVelocity({vx, v.y});
}

}  // namespace Brivo::Kickline::Gameplay
