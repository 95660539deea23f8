#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Ref.h"
#include "platform/physics/Box2dTimers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace kl {

/// Collects the pairs that begin touching during a step.
class ContactBuffer : public b2ContactListener {
public:
    struct Pair {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool trigger;
    };
    std::vector<Pair> pairs;

    void BeginContact(b2Contact* contact) override {
        auto* a = reinterpret_cast<Collider2D*>(contact->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(contact->GetFixtureB()->GetUserData().pointer);
        if (!a || !b || a == b) return;
        const bool trigger =
            contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        // A collider made of several fixtures touches another once.
        const Ref<Collider2D> ra(a);
        const Ref<Collider2D> rb(b);
        for (const auto& p : pairs)
            if ((p.a == ra && p.b == rb) || (p.a == rb && p.b == ra)) return;
        pairs.push_back({ra, rb, trigger});
    }
};

namespace {

// What b2TestOverlap counts as touching: the distance between the shapes' cores, less both
// radii, below this.
constexpr float kTouching = 10.0f * b2_epsilon;
// Room for rounding when a side is ruled out by its line alone (metres; far above the rounding
// of a match's coordinates, far below the probe's reach).
constexpr float kLineSlack = 1e-3f;

/// Distance from `p` to the segment a-b.
float SegmentDistance(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    const b2Vec2 ab = b - a;
    const float length2 = b2Dot(ab, ab);
    float t = length2 > 0.0f ? b2Dot(p - a, ab) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return b2Distance(p, a + t * ab);
}

/// The circle (centre in world space, radius in metres) against one child of a fixture.
bool CircleTouches(b2Vec2 centre, float radius, const b2Fixture& fixture, int child) {
    const b2Shape* shape = fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            const float d = b2Distance(centre, b2Mul(xf, circle->m_p));
            return d - (radius + circle->m_radius) < kTouching;
        }
        case b2Shape::e_polygon: {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            const b2Vec2 local = b2MulT(xf, centre);
            const int n = polygon->m_count;
            // How far the centre lies outside each side's line.
            std::array<float, b2_maxPolygonVertices> outside{};
            bool inside = true;
            for (int i = 0; i < n; ++i) {
                outside[i] = b2Dot(polygon->m_normals[i], local - polygon->m_vertices[i]);
                inside = inside && outside[i] <= 0.0f;
            }
            if (inside) return true;
            // Any side near enough answers as the nearest would: rounding keeps the order.
            const float reach = radius + polygon->m_radius;
            for (int i = 0; i < n; ++i) {
                // No point of a side is nearer than its line: one whose line lies well beyond
                // reach is not measured (a player high above a box, the box's far sides).
                if (std::fabs(outside[i]) - reach > kTouching + kLineSlack) continue;
                const b2Vec2 a = polygon->m_vertices[i];
                const b2Vec2 b = polygon->m_vertices[(i + 1) % n];
                if (SegmentDistance(local, a, b) - reach < kTouching) return true;
            }
            return false;
        }
        case b2Shape::e_edge:
        case b2Shape::e_chain: {
            b2EdgeShape part;
            if (shape->GetType() == b2Shape::e_chain)
                static_cast<const b2ChainShape*>(shape)->GetChildEdge(&part, child);
            const b2EdgeShape& edge = shape->GetType() == b2Shape::e_chain
                                          ? part
                                          : *static_cast<const b2EdgeShape*>(shape);
            const b2Vec2 local = b2MulT(xf, centre);
            return SegmentDistance(local, edge.m_vertex1, edge.m_vertex2) -
                       (radius + edge.m_radius) <
                   kTouching;
        }
        default: {
            b2CircleShape circle;
            circle.m_p = centre;
            circle.m_radius = radius;
            b2Transform identity;
            identity.SetIdentity();
            return b2TestOverlap(&circle, 0, shape, child, identity, xf);
        }
    }
}

void Notify(Collider2D& self, Collider2D& other, bool trigger) {
    Object& mine = self.GetObject();
    Object& theirs = other.GetObject();
    auto send = [&](Object& target) {
        // Copy: a hook may add components.
        std::vector<Component*> components;
        for (const auto& c : target.Components())
            components.push_back(c.get());
        for (auto* c : components) {
            if (!c->IsActive()) continue;
            if (trigger)
                c->OnTriggerEnter(theirs);
            else
                c->OnCollisionEnter(theirs);
        }
    };
    send(mine);
    if (auto* body = self.AttachedBody(); body && &body->GetObject() != &mine)
        send(body->GetObject());
}

}  // namespace

PhysicsWorld::PhysicsWorld(const Scene& scene)
    : m_Scene(scene),
      m_World(std::make_unique<b2World>(b2Vec2(0.0f, -200.0f * kMetresPerUnit))),
      m_Contacts(std::make_unique<ContactBuffer>()) {
    m_World->SetContactListener(m_Contacts.get());
    // Links the quiet timers into every program that steps a world.
    static_cast<void>(Box2dTimersQuiet());
}

PhysicsWorld::~PhysicsWorld() {
    m_World->SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    m_World->SetGravity(b2Vec2(gravity.x * kMetresPerUnit, gravity.y * kMetresPerUnit));
}

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = m_World->GetGravity();
    return {g.x / kMetresPerUnit, g.y / kMetresPerUnit};
}

void PhysicsWorld::Step(float seconds) {
    m_World->Step(seconds, 8, 3);
    ++m_Steps;
    for (auto* body : m_Bodies)
        body->SyncToObject();
}

void PhysicsWorld::Remove(Collider2D& collider) {
    const Ref<Collider2D> gone(&collider);
    std::erase_if(m_Contacts->pairs,
                  [&](const ContactBuffer::Pair& p) { return p.a == gone || p.b == gone; });
}

void PhysicsWorld::DispatchContacts() {
    auto pairs = std::move(m_Contacts->pairs);
    m_Contacts->pairs.clear();
    // A hook of an earlier pair may have taken a collider out of the world.
    auto live = [this](const Ref<Collider2D>& ref) {
        Collider2D* c = ref.Get(m_Scene);
        return c && c->InWorld() ? c : nullptr;
    };
    for (const auto& p : pairs) {
        Collider2D* a = live(p.a);
        Collider2D* b = live(p.b);
        if (!a || !b) continue;
        Notify(*a, *b, p.trigger);
        if (!(a = live(p.a)) || !(b = live(p.b))) continue;
        Notify(*b, *a, p.trigger);
    }
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius) const {
    b2CircleShape circle;
    circle.m_p.Set(centre.x * kMetresPerUnit, centre.y * kMetresPerUnit);
    circle.m_radius = radius * kMetresPerUnit;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);

    struct Query : b2QueryCallback {
        const b2CircleShape* circle;
        const b2Transform* xf;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
            if (!collider) return true;
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                if (b2TestOverlap(circle, 0, fixture->GetShape(), child, *xf,
                                  fixture->GetBody()->GetTransform())) {
                    if (std::find(found.begin(), found.end(), collider) == found.end())
                        found.push_back(collider);
                    break;
                }
            }
            return true;
        }
    } query;
    query.circle = &circle;
    query.xf = &identity;
    m_World->QueryAABB(&query, box);
    return query.found;
}

bool PhysicsWorld::OverlapsTagged(Vec2 centre, float radius, std::string_view tag) const {
    // The tag's fixtures are looked at directly rather than through the broad phase: a tree
    // query costs more than a look at each of the few shapes of a match. It answers as the
    // query would: a touching shape always lies within its fixture's fattened box, and a
    // disabled body has no boxes in the tree.
    if (m_TaggedVersion != m_ShapeVersion || m_TaggedTag != tag) {
        m_Tagged.clear();
        for (b2Body* body = m_World->GetBodyList(); body; body = body->GetNext())
            for (b2Fixture* fixture = body->GetFixtureList(); fixture;
                 fixture = fixture->GetNext()) {
                const auto* collider =
                    reinterpret_cast<const Collider2D*>(fixture->GetUserData().pointer);
                if (collider && collider->GetObject().Tag() == tag) m_Tagged.push_back(fixture);
            }
        m_TaggedTag = tag;
        m_TaggedVersion = m_ShapeVersion;
    }
    const b2Vec2 c(centre.x * kMetresPerUnit, centre.y * kMetresPerUnit);
    const float r = radius * kMetresPerUnit;
    for (const b2Fixture* fixture : m_Tagged) {
        if (!fixture->GetBody()->IsEnabled()) continue;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
            if (CircleTouches(c, r, *fixture, child)) return true;
    }
    return false;
}

}  // namespace kl
