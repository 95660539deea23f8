/*
 * Turns collider components into Box2D fixtures and removes them again. Build runs on enabling and
 * finds the body to use, a rigidbody's or a static one of its own, then hands it to the subclass's
 * CreateFixtures, which shapes the geometry and registers it through AddFixture. Teardown undoes
 * this on disabling, on Refresh and on destruction. A non-null m_World marks the time between the
 * two.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace kl {
namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;

b2Vec2 ToB2(Vec2 v) {
    return b2Vec2(v.x * kMetresPerUnit, v.y * kMetresPerUnit);
}
}  // namespace

Collider2D::~Collider2D() {
    Teardown();
}

void Collider2D::OnEnabled() {
    Build();
}

void Collider2D::OnDisabled() {
    Teardown();
}

void Collider2D::Refresh() {
    // An inactive collider has nothing to rebuild; OnEnabled will build it from the fields as they
    // are then.
    if (!IsActive()) return;
    Teardown();
    Build();
}

void Collider2D::Build() {
    m_World = &GetScene().Physics();
    Object& o = GetObject();
    m_Attached = nullptr;
    for (const Object* p = &o; p; p = p->Parent())
        if (auto* body = p->GetComponent<Rigidbody2D>()) {
            m_Attached = body;
            break;
        }
    const Vec3 s3 = o.LossyScale();
    // Absolute values keep a mirrored object, with a negative scale, from giving negative box
    // extents or radii.
    const Vec2 scale{std::fabs(s3.x), std::fabs(s3.y)};
    const Vec2 scaledOffset{offset.x * scale.x, offset.y * scale.y};
    b2Body* body = nullptr;
    // A body of its own sits at the object's position, so only the scaled offset remains: offset 1
    // at scale 2 gives 2 units.
    Vec2 origin = scaledOffset;
    if (m_Attached) {
        body = m_Attached->Body();
        const Vec3 rel = o.Position() - m_Attached->GetObject().Position();
        origin = Vec2{rel.x, rel.y} + scaledOffset;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        const Vec3 p = o.Position();
        def.position.Set(p.x * kMetresPerUnit, p.y * kMetresPerUnit);
        def.angle = o.Rotation() * kDeg;
        m_OwnBody = m_World->World().CreateBody(&def);
        body = m_OwnBody;
        o.AddTransformListener(this);
    }
    CreateFixtures(*body, origin, scale);
    // Box2D recomputes a body's mass from densities when fixtures are added, so the rigidbody's
    // configured mass has to be applied again.
    if (m_Attached) m_Attached->RefreshMass();
}

void Collider2D::Teardown() {
    // Makes a second call harmless, as when the destructor runs after OnDisabled.
    if (!m_World) return;
    m_World->Remove(*this);
    m_World->ShapesChanged();
    if (m_OwnBody) {
        // Destroying the body frees its fixtures too, so they are not destroyed one by one as on a
        // shared body.
        m_World->World().DestroyBody(m_OwnBody);
        m_OwnBody = nullptr;
        GetObject().RemoveTransformListener(this);
    } else if (m_Attached && m_Attached->Body()) {
        for (auto* f : m_Fixtures)
            m_Attached->Body()->DestroyFixture(f);
        m_Attached->RefreshMass();
    }
    m_Fixtures.clear();
    m_Attached = nullptr;
    m_World = nullptr;
}

void Collider2D::OnTransformSet() {
    // Only the collider's own static body is moved here; an attached rigidbody follows its object
    // itself. A changed scale takes effect at the next Build.
    if (!m_OwnBody) return;
    const Vec3 p = GetObject().Position();
    m_OwnBody->SetTransform(b2Vec2(p.x * kMetresPerUnit, p.y * kMetresPerUnit),
                            GetObject().Rotation() * kDeg);
}

b2Fixture* Collider2D::AddFixture(b2Body& body, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger;
    def.friction = friction;
    def.restitution = restitution;
    def.density = density;
    // Contact and overlap code in PhysicsWorld reads this pointer back to find the collider.
    // CreateFixture clones the shape, so callers may pass one from their stack.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2Fixture* f = body.CreateFixture(&def);
    m_Fixtures.push_back(f);
    m_World->ShapesChanged();
    return f;
}

void BoxCollider2D::CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) {
    b2PolygonShape box;
    // SetAsBox takes half extents in metres: size 10 at scale 2 gives 0.5 * 10 * 2 * 0.1 = 1.
    box.SetAsBox(0.5f * size.x * scale.x * kMetresPerUnit, 0.5f * size.y * scale.y * kMetresPerUnit,
                 ToB2(origin), 0.0f);
    AddFixture(body, box);
}

void CircleCollider2D::CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) {
    b2CircleShape circle;
    circle.m_p = ToB2(origin);
    // A circle cannot become an ellipse, so the larger scale wins: radius 5 at scale (1, 3) gives
    // 5 * 3 * 0.1 = 1.5 metres.
    circle.m_radius = radius * std::max(scale.x, scale.y) * kMetresPerUnit;
    AddFixture(body, circle);
}

void EdgeCollider2D::CreateFixtures(b2Body& body, Vec2 origin, Vec2 scale) {
    // Fewer than two points make no fixture, though the collider still counts as in the world.
    if (points.size() < 2) return;
    std::vector<b2Vec2> vs;
    for (auto p : points)
        vs.push_back(ToB2(Vec2{p.x * scale.x, p.y * scale.y} + origin));
    if (vs.size() == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(vs[0], vs[1]);
        AddFixture(body, edge);
        return;
    }
    b2ChainShape chain;
    chain.CreateChain(vs.data(), static_cast<int>(vs.size()), vs.front(), vs.back());
    AddFixture(body, chain);
}

}  // namespace kl
