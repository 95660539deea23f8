#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace kl {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the 2D colliders. A collider joins the Rigidbody2D on its object or nearest ancestor;
/// without one it has a static body of its own at the object's position. A trigger is a Box2D
/// sensor. Sizes are in units and scaled by the object's scale when the fixture is made.
/// The fixtures are made when the component wakes: set the fields inside a build (scene and
/// template builders), or call Refresh() after changing them.
class Collider2D : public Component, public TransformListener {
public:
    ~Collider2D() override;

    bool isTrigger = false;
    float friction = 0.4f;
    float restitution = 0.0f;
    float density = 1.0f;
    Vec2 offset;

    Rigidbody2D* AttachedBody() const { return m_Attached; }
    const std::vector<b2Fixture*>& Fixtures() const { return m_Fixtures; }
    /// Rebuilds the fixtures after a change of shape or material.
    void Refresh();
    /// Its fixtures are in the physics world now.
    bool InWorld() const { return m_World != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTransformSet() override;

protected:
    /// Adds this collider's fixtures to `body`; `origin` is the collider's centre relative to
    /// the body, in units.
    virtual void CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) = 0;
    b2Fixture* AddFixture(b2Body& body, const b2Shape& shape);

private:
    void Build();
    void Teardown();

    PhysicsWorld* m_World = nullptr;
    Rigidbody2D* m_Attached = nullptr;
    b2Body* m_OwnBody = nullptr;  // static body when no rigidbody holds this collider
    std::vector<b2Fixture*> m_Fixtures;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 s) : size(s) {}
    Vec2 size{1.0f, 1.0f};

protected:
    void CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) override;
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float r) : radius(r) {}
    float radius = 0.5f;

protected:
    void CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) override;
};

/// A polyline (Box2D chain without loop); two points make one edge.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> p) : points(std::move(p)) {}
    std::vector<Vec2> points;

protected:
    void CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) override;
};

}  // namespace kl
