/*
 * Shows whether a character is near the ball and plays effects for hits and goals. Update switches
 * the marker on or off by distance, and LateUpdate holds it above the ball. Collisions with
 * players lead to the hit effect, while the goal effect and the trail reset wait for calls from
 * outside, such as those GameControl makes.
 */
#include "gameplay/Ball.h"

#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/TrailRenderer.h"

namespace Brivo::Kickline::Gameplay {
namespace {
constexpr double kEffectLifetime = 2.0;
}

void Ball::OnCreated() {
    m_Published = m_Main.Publish(*this);
}

void Ball::CreateHitParticle() {
    CreateEffect(m_Particle_Hit_1);
}

void Ball::CreateGoalParticle() {
    CreateEffect(m_Particle_Goal_1);
}

void Ball::CreateEffect(const kl::Template* effect) {
    // Effects are only seen: a headless simulation does without them.
    if (!effect || !Ctx().presenting()) return;
    kl::Object& copy = GetScene().Instantiate(*effect, GetObject().Position());
    copy.Destroy(kEffectLifetime);
}

void Ball::ClearTrail() {
    for (auto* trail : GetObject().GetComponentsInChildren<kl::TrailRenderer>(true))
        trail->Clear();
}

bool Ball::WithinReachOfACharacter() {
    const GameControl* control = GameControl::m_Main.Get();
    // Without a published GameControl there are no characters to measure, so the marker is hidden.
    if (!control) return false;
    const kl::Vec3 at = GetObject().Position();
    for (const Player* p : control->m_Players)
        if (p && kl::Vec3::Distance(at, p->GetObject().Position()) <= kMarkerReach) return true;
    return false;
}

void Ball::Update() {
    if (m_BallInRangInd) m_BallInRangInd->SetActive(WithinReachOfACharacter());
}

void Ball::LateUpdate() {
    // The marker hangs on the rolling ball: undo the roll so it stays above it, upright.
    if (!m_BallInRangInd) return;
    m_BallInRangInd->SetPosition(GetObject().Position() + kl::Vec3{0.0f, kMarkerHeight, 0.0f});
    // Local minus world angle leaves minus the ball's roll: at a roll of 30 and a local angle of
    // 0, the new local angle is -30 and the marker stands at 0.
    m_BallInRangInd->SetLocalRotation(m_BallInRangInd->LocalRotation() -
                                      m_BallInRangInd->Rotation());
}

void Ball::OnCollisionEnter(kl::Object& other) {
    if (other.Tag() != "Player") return;
    const int step = GetScene().Physics().StepCount();
    // The same object touching again in a later step counts as a new hit.
    if (&other == m_LastToucher && step == m_LastTouchStep) return;
    m_LastToucher = &other;
    m_LastTouchStep = step;
    CreateHitParticle();
}

}  // namespace Brivo::Kickline::Gameplay
