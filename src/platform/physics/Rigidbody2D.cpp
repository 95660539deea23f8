/*
 * Keeps a Box2D body and its scene object in step, converting between units and metres and between
 * degrees and radians. EnsureBody creates the body on first need, so setters work before
 * OnCreated, while the getters answer zero until it exists. After each world step SyncToObject
 * copies the body's pose to the object; in the other direction OnTransformSet pushes a pose set on
 * the object into the body.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace kl {
namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
}

// m_World is set only by EnsureBody, so an object that never got a body has nothing to undo. The
// body leaves the world's set before it is destroyed, and the version bump makes OverlapsTagged
// drop its cached fixture pointers.
Rigidbody2D::~Rigidbody2D() {
    if (m_World) {
        m_World->Remove(*this);
        // Takes the fixtures of the colliders on it along.
        m_World->ShapesChanged();
        if (m_Body) m_World->World().DestroyBody(m_Body);
        GetObject().RemoveTransformListener(this);
    }
}

b2Body* Rigidbody2D::EnsureBody() {
    if (m_Body) return m_Body;
    m_World = &GetScene().Physics();
    b2BodyDef def;
    def.type = bodyType == BodyType::Static      ? b2_staticBody
               : bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                 : b2_dynamicBody;
    const Vec3 p = GetObject().Position();
    def.position.Set(p.x * kMetresPerUnit, p.y * kMetresPerUnit);
    def.angle = GetObject().Rotation() * kDeg;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    def.fixedRotation = fixedRotation;
    def.bullet = continuous;
    def.enabled = false;  // joins the world when enabled
    m_Body = m_World->World().CreateBody(&def);
    m_World->Add(*this);
    GetObject().AddTransformListener(this);
    return m_Body;
}

void Rigidbody2D::OnCreated() {
    EnsureBody();
}

void Rigidbody2D::OnEnabled() {
    UpdateEnabled();
}

void Rigidbody2D::OnDisabled() {
    if (m_Body) m_Body->SetEnabled(false);
}

void Rigidbody2D::UpdateEnabled() {
    // Both conditions must hold, so enabling the component does not start a body whose simulation
    // was switched off, and SetSimulated(true) does not start an inactive one.
    EnsureBody()->SetEnabled(m_Simulated && IsActive());
}

void Rigidbody2D::SetSimulated(bool simulated) {
    m_Simulated = simulated;
    UpdateEnabled();
}

Vec2 Rigidbody2D::Velocity() const {
    if (!m_Body) return {};
    const b2Vec2 v = m_Body->GetLinearVelocity();
    return {v.x / kMetresPerUnit, v.y / kMetresPerUnit};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    EnsureBody()->SetLinearVelocity(
        b2Vec2(velocity.x * kMetresPerUnit, velocity.y * kMetresPerUnit));
}

float Rigidbody2D::AngularVelocity() const {
    return m_Body ? m_Body->GetAngularVelocity() / kDeg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    EnsureBody()->SetAngularVelocity(degreesPerSecond * kDeg);
}

void Rigidbody2D::SetGravityScale(float scale) {
    // The field is written first, so a body that EnsureBody creates on the next line starts with
    // the same value.
    gravityScale = scale;
    EnsureBody()->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const {
    return m_Body ? m_Body->GetMass() : 0.0f;
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // With the same factor on impulse and velocity, the change in units is impulse over mass: 10
    // on mass 2 is 1 / 2 = 0.5 m/s, or 5 units per second. The last argument wakes a sleeping
    // body.
    EnsureBody()->ApplyLinearImpulseToCenter(
        b2Vec2(impulse.x * kMetresPerUnit, impulse.y * kMetresPerUnit), true);
}

void Rigidbody2D::RefreshMass() {
    if (!m_Body) return;
    m_Body->ResetMassData();
    if (mass > 0.0f && bodyType == BodyType::Dynamic) {
        b2MassData data;
        m_Body->GetMassData(&data);
        // The fallback to 1 avoids dividing by zero when the fixtures give no mass. Inertia scales
        // with the mass, keeping its distribution: from mass 2 and inertia 4, a set mass of 5
        // gives 4 * 2.5 = 10.
        const float old = data.mass > 0.0f ? data.mass : 1.0f;
        data.I = data.I * (mass / old);
        data.mass = mass;
        m_Body->SetMassData(&data);
    }
}

void Rigidbody2D::SyncToObject() {
    if (!m_Body || !m_Body->IsEnabled() || m_Body->GetType() == b2_staticBody) return;
    // A sleeping dynamic body has not moved, so its object is left alone.
    if (!m_Body->IsAwake() && m_Body->GetType() == b2_dynamicBody) return;
    Object& o = GetObject();
    const b2Vec2 p = m_Body->GetPosition();
    // Uses the silent setter because OnTransformSet would push the pose back and wake the body.
    // The object keeps its own z, which the 2D simulation does not know.
    o.SetPositionSilently({p.x / kMetresPerUnit, p.y / kMetresPerUnit, o.Position().z});
    if (!fixedRotation) o.SetRotationSilently(m_Body->GetAngle() / kDeg);
}

void Rigidbody2D::OnTransformSet() {
    if (!m_Body) return;
    const Vec3 p = GetObject().Position();
    m_Body->SetTransform(b2Vec2(p.x * kMetresPerUnit, p.y * kMetresPerUnit),
                         GetObject().Rotation() * kDeg);
    // SetTransform does not wake a body, and a sleeping one would stay hanging where it was put.
    m_Body->SetAwake(true);
}

}  // namespace kl
