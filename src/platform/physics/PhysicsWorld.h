#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

class b2World;
class b2Body;
class b2Fixture;

namespace kl {

class Collider2D;
class Rigidbody2D;
class ContactBuffer;
class Scene;

/// Engine units to Box2D metres. Box2D caps motion at 2 m per step; at 0.1 m per unit that is
/// 20 units per 0.02 s step (1000 units/s), well above the fastest shot.
constexpr float kMetresPerUnit = 0.1f;

/// The 2D physics of one scene over Box2D 2.4. Contacts that begin during a step are buffered
/// and dispatched after it (trigger enter / collision enter), so the world is never changed
/// inside a Box2D callback.
class PhysicsWorld {
public:
    /// Buffered contacts name their colliders by handle, resolved through `scene`.
    explicit PhysicsWorld(const Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity in units per second squared (default (0, -200)).
    void SetGravity(Vec2 gravity);
    Vec2 Gravity() const;

    void Step(float seconds);
    void DispatchContacts();

    /// Every collider overlapping the circle, in the order Box2D's broad phase returns them.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius) const;
    /// Whether a collider whose object has `tag` overlaps the circle, by the same measure as
    /// OverlapCircleAll. Keeps the fixtures of the tag last asked for (the ground, asked every
    /// frame by each character) until a shape or a tag changes, looks at whether their bodies
    /// are simulated at each call and stops at the first overlap; circles and polygons are
    /// tested in closed form.
    bool OverlapsTagged(Vec2 centre, float radius, std::string_view tag) const;
    /// A fixture was made or taken down, or an object's tag changed.
    void ShapesChanged() { ++m_ShapeVersion; }

    b2World& World() { return *m_World; }
    int StepCount() const { return m_Steps; }

    // Bookkeeping for bodies and colliders (called by the components).
    void Add(Rigidbody2D& body) { m_Bodies.insert(&body); }
    void Remove(Rigidbody2D& body) { m_Bodies.erase(&body); }
    /// Drops the buffered contacts of a collider that leaves the world.
    void Remove(Collider2D& collider);

private:
    const Scene& m_Scene;
    std::unique_ptr<b2World> m_World;
    std::unique_ptr<ContactBuffer> m_Contacts;
    std::set<Rigidbody2D*> m_Bodies;
    int m_Steps = 0;
    std::uint64_t m_ShapeVersion = 0;
    // OverlapsTagged's fixtures of m_TaggedTag, as of m_TaggedVersion.
    mutable std::uint64_t m_TaggedVersion = ~std::uint64_t{0};
    mutable std::string m_TaggedTag;
    mutable std::vector<b2Fixture*> m_Tagged;
};

}  // namespace kl
