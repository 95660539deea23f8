// The static Box2D the game builds from Debian's source skips work whose answer is known (swept
// collision between shapes that stay apart, velocity passes after one that changed nothing).
// These worlds must come out bit for bit as they do with Debian's own libbox2d: each digest
// below was taken from the shared library, and a build against either library must match it.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// FNV-1a over the exact bits of every body's place, angle and velocities.
std::uint64_t Digest(const b2World& world) {
    std::uint64_t h = 1469598103934665603ull;
    // Takes the float's raw bits, so even 0.0 and -0.0 hash differently, and feeds them low byte
    // first by shifting, whatever the machine's byte order.
    auto add = [&h](float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    // Box2D puts each new body at the head of this list, so the newest is hashed first. Creating
    // the same bodies in another order would change the digest.
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        add(b->GetPosition().x);
        add(b->GetPosition().y);
        add(b->GetAngle());
        add(b->GetLinearVelocity().x);
        add(b->GetLinearVelocity().y);
        add(b->GetAngularVelocity());
    }
    return h;
}

b2Body* Static(b2World& world) {
    b2BodyDef def;
    return world.CreateBody(&def);
}

// CreateFixture clones the shape, so callers may pass a local and reuse it. The bullet flag asks
// for swept collision against other moving bodies too, not just static ones.
b2Body* Dynamic(b2World& world, b2Vec2 at, const b2Shape& shape, bool bullet = false) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = at;
    def.bullet = bullet;
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1.0f;
    fixture.friction = 0.4f;
    fixture.restitution = 0.3f;
    body->CreateFixture(&fixture);
    return body;
}

void Pitch(b2World& world) {
    b2Body* ground = Static(world);
    b2EdgeShape grass;
    grass.SetTwoSided(b2Vec2(-60.0f, 0.0f), b2Vec2(60.0f, 0.0f));
    ground->CreateFixture(&grass, 0.0f);
    b2PolygonShape wall;
    // Half-width 5 around x = -65 puts the inner face at x = -60, where the grass ends; the other
    // wall mirrors it at 60.
    wall.SetAsBox(5.0f, 60.0f, b2Vec2(-65.0f, 40.0f), 0.0f);
    ground->CreateFixture(&wall, 0.0f);
    wall.SetAsBox(5.0f, 60.0f, b2Vec2(65.0f, 40.0f), 0.0f);
    ground->CreateFixture(&wall, 0.0f);
    b2EdgeShape roof;
    roof.SetTwoSided(b2Vec2(30.0f, 25.0f), b2Vec2(60.0f, 35.0f));
    ground->CreateFixture(&roof, 0.0f);
}

struct Case {
    const char* name;
    std::function<void(b2World&)> build;
    std::uint64_t digest;
};

TEST(Box2dSameResultsTest, WorldsComeOutBitForBitAsWithDebiansLibrary) {
    const std::vector<Case> cases = {
        {"boxes stacked on the grass, settling",
         [](b2World& w) {
             Pitch(w);
             b2PolygonShape box;
             box.SetAsBox(2.5f, 4.0f);
             // Each box is 8 high and the centres are 8.1 apart, so they start with gaps of 0.1,
             // the lowest 0.2 above the grass. The 0.3 shift per box makes the stack lean: the
             // fifth starts at x = 1.2.
             for (int i = 0; i < 5; ++i)
                 Dynamic(w, b2Vec2(0.3f * static_cast<float>(i), 4.2f + 8.1f * i), box);
         },
         15893160989725414349ull},
        {"a ball flying fast between the walls and under the roof",
         [](b2World& w) {
             Pitch(w);
             b2CircleShape ball;
             ball.m_radius = 2.5f;
             // At 180 units a second and 50 steps a second, the ball would cover 3.6 units
             // sideways in one step, more than its radius of 2.5.
             Dynamic(w, b2Vec2(-20.0f, 20.0f), ball, true)
                 ->SetLinearVelocity(b2Vec2(180.0f, 60.0f));
             Dynamic(w, b2Vec2(10.0f, 5.0f), ball)->SetLinearVelocity(b2Vec2(-90.0f, 0.0f));
         },
         18163377065688245416ull},
        {"a tumbling box and a sliding character",
         [](b2World& w) {
             Pitch(w);
             b2PolygonShape box;
             box.SetAsBox(3.0f, 1.0f);
             // Starts above the sloping roof, which is about 26.7 high at x = 35.
             b2Body* tumbler = Dynamic(w, b2Vec2(35.0f, 45.0f), box);
             tumbler->SetAngularVelocity(6.0f);
             b2PolygonShape torso;
             // The box is raised by its half-height, so the body's origin lies at its feet, here
             // 0.1 above the grass.
             torso.SetAsBox(2.5f, 4.0f, b2Vec2(0.0f, 4.0f), 0.0f);
             b2Body* runner = Dynamic(w, b2Vec2(-30.0f, 0.1f), torso);
             runner->SetFixedRotation(true);
             runner->SetLinearVelocity(b2Vec2(40.0f, 0.0f));
         },
         9555874811577785852ull},
        {"a pendulum on a joint striking a box",
         [](b2World& w) {
             Pitch(w);
             b2CircleShape bob;
             bob.m_radius = 2.0f;
             b2Body* weight = Dynamic(w, b2Vec2(-20.0f, 30.0f), bob);
             b2RevoluteJointDef pin;
             // Initialize works out both local anchors from where the bodies are now, so the
             // weight must already be in place. The arm is 20 long and starts level.
             pin.Initialize(Static(w), weight, b2Vec2(0.0f, 30.0f));
             w.CreateJoint(&pin);
             b2PolygonShape box;
             box.SetAsBox(2.0f, 2.0f);
             Dynamic(w, b2Vec2(0.0f, 2.0f), box);
         },
         15492757506476984232ull},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps contacts and bodies from carrying over. The gravity, the
        // step length, the iteration counts and the 400 steps (8 simulated seconds) all shape the
        // digests, so changing one means taking them again.
        b2World world(b2Vec2(0.0f, -200.0f));
        c.build(world);
        for (int step = 0; step < 400; ++step)
            world.Step(1.0f / 50.0f, 8, 3);
        EXPECT_EQ(Digest(world), c.digest) << c.name;
    }
}

}  // namespace
