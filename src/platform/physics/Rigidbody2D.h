#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

class b2Body;

namespace kl {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

/// A Box2D body that moves its object. Setting the object's position moves the body; after each
/// physics step the object takes the body's position. Colliders on the same object (or on a
/// child) become its fixtures. Leaving the active hierarchy takes the body out of the world.
class Rigidbody2D : public Component, public TransformListener {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(BodyType type) : bodyType(type) {}
    ~Rigidbody2D() override;

    // Set before the body exists (in the builder); later changes go through the setters.
    BodyType bodyType = BodyType::Dynamic;
    float mass = 0.0f;  // > 0 overrides the mass that the colliders' density gives
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool continuous = false;  // bullet: swept collision against moving bodies too

    /// Velocity in units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    /// In or out of the simulation (Box2D's SetEnabled); out, it neither moves nor collides.
    bool Simulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);
    void SetGravityScale(float scale);
    float Mass() const;
    void AddImpulse(Vec2 impulse);

    b2Body* Body() { return EnsureBody(); }
    /// Re-applies `mass` after fixtures change.
    void RefreshMass();
    /// After a step: the object follows the body.
    void SyncToObject();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformSet() override;

private:
    b2Body* EnsureBody();
    void UpdateEnabled();

    PhysicsWorld* m_World = nullptr;
    b2Body* m_Body = nullptr;
    bool m_Simulated = true;
};

}  // namespace kl
