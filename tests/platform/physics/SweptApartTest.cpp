#include "platform/physics/SweptApart.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

b2TOIOutput TimeOfImpact(const b2TOIInput& in) {
    b2TOIOutput out;
    b2TimeOfImpact(&out, &in);
    return out;
}

struct Shape {
    const char* name;
    std::unique_ptr<b2Shape> shape;
};

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(2.5f, 4.0f, b2Vec2(0.0f, 4.0f), 0.0f);
    shapes.push_back({"box", std::move(box)});
    auto tilted = std::make_unique<b2PolygonShape>();
    tilted->SetAsBox(10.0f, 0.5f, b2Vec2(1.0f, -2.0f), 0.4f);
    shapes.push_back({"tilted slab", std::move(tilted)});
    auto ball = std::make_unique<b2CircleShape>();
    ball->m_radius = 2.5f;
    shapes.push_back({"ball", std::move(ball)});
    auto head = std::make_unique<b2CircleShape>();
    head->m_radius = 3.5f;
    head->m_p.Set(0.0f, 11.0f);
    shapes.push_back({"off-centre circle", std::move(head)});
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(b2Vec2(-20.0f, 0.0f), b2Vec2(20.0f, 3.0f));
    shapes.push_back({"sloped edge", std::move(edge)});
    return shapes;
}

b2Sweep RandomSweep(std::mt19937& rng, bool turns) {
    std::uniform_real_distribution<float> place(-12.0f, 12.0f);
    std::uniform_real_distribution<float> step(-3.0f, 3.0f);
    std::uniform_real_distribution<float> angle(-3.2f, 3.2f);
    b2Sweep s;
    s.localCenter.Set(step(rng) * 0.2f, step(rng) * 0.2f);
    s.c0.Set(place(rng), place(rng));
    s.c = s.c0 + b2Vec2(step(rng), step(rng));
    s.a0 = angle(rng);
    s.a = turns ? s.a0 + 0.3f * step(rng) : s.a0;
    s.alpha0 = 0.0f;
    return s;
}

// The shortcut is only sound if it never says "apart" where b2TimeOfImpact finds a touch. Pairs
// of every kind of shape, sliding and turning, are swept past one another at random, bounded
// along random axes, half of them slid until the bound only just clears, where a slip would show.
TEST(SweptApartTest, NeverClaimsApartWhereTimeOfImpactFindsATouch) {
    const std::vector<Shape> shapes = Shapes();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> turn(0.0f, 6.2832f);
    std::uniform_real_distribution<float> near(0.0f, 0.002f);
    int apart = 0;
    int claims = 0;
    for (const Shape& a : shapes) {
        for (const Shape& b : shapes) {
            for (int i = 0; i < 4000; ++i) {
                b2TOIInput in;
                in.proxyA.Set(a.shape.get(), 0);
                in.proxyB.Set(b.shape.get(), 0);
                in.sweepA = RandomSweep(rng, i % 3 == 0);
                in.sweepB = RandomSweep(rng, i % 5 == 0);
                in.tMax = 1.0f;
                const float t = turn(rng);
                const b2Vec2 n(std::cos(t), std::sin(t));
                if (i % 4 == 0) {
                    // Slide B along n until the bound only just clears.
                    const float by = kl::sweep::Clear(in) + near(rng) - kl::sweep::Gap(in, n);
                    in.sweepB.c0 += by * n;
                    in.sweepB.c += by * n;
                } else if (i % 4 == 1) {
                    // The same along the world axis that parts their boxes most.
                    const b2AABB a = kl::sweep::Box(in.proxyA, in.sweepA);
                    const b2AABB b = kl::sweep::Box(in.proxyB, in.sweepB);
                    const b2Vec2 ab = b.lowerBound - a.upperBound;
                    const b2Vec2 ba = a.lowerBound - b.upperBound;
                    const float by = kl::sweep::Clear(in) + near(rng) - kl::sweep::BoxGap(in);
                    const float most = b2Max(b2Max(ab.x, ab.y), b2Max(ba.x, ba.y));
                    const b2Vec2 away = most == ab.x   ? b2Vec2(1.0f, 0.0f)
                                        : most == ab.y ? b2Vec2(0.0f, 1.0f)
                                        : most == ba.x ? b2Vec2(-1.0f, 0.0f)
                                                       : b2Vec2(0.0f, -1.0f);
                    in.sweepB.c0 += by * away;
                    in.sweepB.c += by * away;
                }
                // Odd cases use the world axes, as a contact without points does.
                const bool claimed = (i % 2 == 0 ? kl::sweep::Gap(in, n) : kl::sweep::BoxGap(in)) >
                                     kl::sweep::Clear(in);
                const b2TOIOutput out = TimeOfImpact(in);
                if (out.state != b2TOIOutput::e_touching) ++apart;
                if (!claimed) continue;
                ++claims;
                EXPECT_NE(out.state, b2TOIOutput::e_touching)
                    << a.name << " against " << b.name << ", case " << i << ": touch at " << out.t;
            }
        }
    }
    // The table has to exercise both answers for the check above to mean anything.
    EXPECT_GT(claims, 1000);
    EXPECT_GT(apart - claims, 1000);
}

// A static pitch with one dynamic body on it, stepped as a match steps, and the time-of-impact
// question SolveTOI puts for each contact, built the same way.
class SweptContactTest : public ::testing::Test {
protected:
    b2World world{b2Vec2(0.0f, -200.0f)};
    b2Body* pitch = nullptr;

    void SetUp() override {
        b2BodyDef def;
        pitch = world.CreateBody(&def);
        b2EdgeShape grass;
        grass.SetTwoSided(b2Vec2(-200.0f, 0.0f), b2Vec2(200.0f, 0.0f));
        pitch->CreateFixture(&grass, 0.0f);
        b2PolygonShape wall;
        wall.SetAsBox(5.0f, 60.0f, b2Vec2(65.0f, 40.0f), 0.0f);
        pitch->CreateFixture(&wall, 0.0f);
    }
    b2Body& Dynamic(b2Vec2 at, const b2Shape& shape, bool fixedRotation) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = at;
        def.fixedRotation = fixedRotation;
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&shape, 1.0f);
        return *body;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(1.0f / 50.0f, 8, 3);
    }
    // Each contact of the body with the pitch, and whether the shortcut answers for it.
    std::vector<bool> Answers() {
        std::vector<bool> answers;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsEnabled()) continue;
            b2TOIInput in;
            in.proxyA.Set(c->GetFixtureA()->GetShape(), c->GetChildIndexA());
            in.proxyB.Set(c->GetFixtureB()->GetShape(), c->GetChildIndexB());
            in.sweepA = Sweep(*c->GetFixtureA()->GetBody());
            in.sweepB = Sweep(*c->GetFixtureB()->GetBody());
            in.tMax = 1.0f;
            const bool apart = kl::SweptApart(in, *c);
            if (apart) {
                EXPECT_NE(TimeOfImpact(in).state, b2TOIOutput::e_touching);
            }
            answers.push_back(apart);
        }
        return answers;
    }
    // The next step's sweep of a body: from where it is, as far as its velocity takes it.
    static b2Sweep Sweep(const b2Body& body) {
        b2Sweep s;
        s.localCenter = body.GetLocalCenter();
        s.c0 = body.GetWorldCenter();
        s.c = s.c0 + (1.0f / 50.0f) * body.GetLinearVelocity();
        s.a0 = body.GetAngle();
        s.a = s.a0 + (1.0f / 50.0f) * body.GetAngularVelocity();
        s.alpha0 = 0.0f;
        return s;
    }
};

// The cases that make up nearly all of a match must be answered without b2TimeOfImpact, or the
// shortcut has quietly stopped saving anything.
TEST_F(SweptContactTest, ACharacterStandingOrRunningOnTheGrassIsAnsweredAtOnce) {
    b2PolygonShape torso;
    torso.SetAsBox(2.5f, 4.0f, b2Vec2(0.0f, 4.0f), 0.0f);
    b2Body& player = Dynamic(b2Vec2(0.0f, 0.5f), torso, true);
    Steps(60);
    ASSERT_EQ(Answers(), std::vector<bool>{true}) << "standing";
    player.SetLinearVelocity(b2Vec2(40.0f, player.GetLinearVelocity().y));
    Steps(5);
    EXPECT_EQ(Answers(), std::vector<bool>{true}) << "running";
}

TEST_F(SweptContactTest, ARollingBallIsAnsweredAtOnceAndOneAboutToHitTheWallIsNot) {
    b2CircleShape ball;
    ball.m_radius = 2.5f;
    b2Body& body = Dynamic(b2Vec2(30.0f, 2.6f), ball, false);
    Steps(60);
    body.SetLinearVelocity(b2Vec2(20.0f, 0.0f));
    body.SetAngularVelocity(-8.0f);
    Steps(2);
    EXPECT_EQ(Answers(), std::vector<bool>{true}) << "rolling on the grass";

    // Flying at the wall from a tenth of a unit short of it: the boxes overlap, no points yet.
    body.SetTransform(b2Vec2(57.4f, 30.0f), 0.0f);
    body.SetLinearVelocity(b2Vec2(150.0f, 0.0f));
    world.Step(0.0f, 8, 3);  // finds the new contact and its manifold, moves nothing
    EXPECT_EQ(Answers(), std::vector<bool>{false}) << "about to hit the wall";
}

}  // namespace
