/*
 * Runs a small scene through whole engine frames and checks what game code sees of the physics:
 * objects moved by their bodies, enter callbacks, overlap queries and what happens when something
 * is switched off. The fixture loads a scene holding just the ground, tests add balls and other
 * colliders to it, and Frames advances time. Several tests run a frame before they query, then
 * change an object and query again with no frame between, because such a change has to show at
 * once. Expected positions follow from the ground's top at y = 0 and the ball's radius of 2.5.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Box2dTimers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// Sixty frames make one simulated second, which lets tests turn a speed straight into a distance.
constexpr double kStep = 1.0 / 60.0;

/// Notes the tags of whatever enters or hits its object.
class Contacts : public kl::Component {
public:
    // One entry is added per call and none is removed, so a contact reported twice shows up as a
    // longer list.
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    void OnTriggerEnter(kl::Object& other) override { triggers.push_back(other.Tag()); }
    void OnCollisionEnter(kl::Object& other) override { collisions.push_back(other.Tag()); }
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    kl::Engine engine{kl::Services::ForTests()};
    kl::Scene* scene = nullptr;
    kl::Object* ground = nullptr;

    void SetUp() override {
        // The builder sets ground as it runs, so the pointer is there for the tests once LoadNow
        // has returned.
        engine.Scenes().Register("T", [this](kl::Scene& s) {
            ground = &s.CreateObject("Ground");
            ground->SetTag("Ground");
            // The box is 10 high and centred at y = -5, which puts its top face at y = 0.
            ground->SetLocalPosition({0.0f, -5.0f, 0.0f});
            ground->AddComponent<kl::BoxCollider2D>(kl::Vec2{400.0f, 10.0f});
        });
        scene = &engine.Scenes().LoadNow("T");
    }
    // The tag doubles as the object's name, which is what lets tests look the ball up with
    // Find("Player"). Restitution is 0 so that a landing ball does not bounce into a second
    // contact.
    kl::Object& Ball(kl::Vec3 at, const char* tag = "Ball") {
        kl::BuildScope build(*scene);  // wake once every field is set, as scene builders do
        kl::Object& o = scene->CreateObject(tag);
        o.SetTag(tag);
        o.SetPosition(at);
        o.AddComponent<kl::Rigidbody2D>();
        o.AddComponent<kl::CircleCollider2D>(2.5f).restitution = 0.0f;
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(kStep);
    }
};

TEST_F(PhysicsWorldTest, BodiesFallUnderGravityAndObjectsFollowThem) {
    kl::Object& ball = Ball({0.0f, 30.0f, 0.0f});
    Frames(30);
    EXPECT_LT(ball.Position().y, 30.0f);
    Frames(300);
    // The centre rests one radius, 2.5, above the ground's top at 0.
    EXPECT_NEAR(ball.Position().y, 2.5f, 0.2f) << "rests on the ground";
}

TEST_F(PhysicsWorldTest, ShotSpeedsAreNotCappedByTheStepLimit) {
    // Without gravity the ball keeps its height and never meets the ground, so nothing but a speed
    // limit could slow it.
    scene->Physics().SetGravity({0.0f, 0.0f});
    kl::Object& ball = Ball({-100.0f, 50.0f, 0.0f});
    auto& body = *ball.GetComponent<kl::Rigidbody2D>();
    body.SetVelocity({120.0f, 0.0f});
    Frames(60);
    EXPECT_NEAR(body.Velocity().x, 120.0f, 0.5f);
    // One second at 120 units a second leads from -100 to 20. The tolerance is less than the 2
    // units covered in a single frame.
    EXPECT_NEAR(ball.Position().x, 20.0f, 1.5f);
}

TEST_F(PhysicsWorldTest, OutOfTheSimulationABodyHoldsStillAndSettingThePositionMovesIt) {
    kl::Object& ball = Ball({0.0f, 30.0f, 0.0f});
    auto& body = *ball.GetComponent<kl::Rigidbody2D>();
    body.SetSimulated(false);
    // Clears the speed so that the ball starts from rest when it is simulated again.
    body.SetVelocity({0.0f, 0.0f});
    Frames(30);
    EXPECT_EQ(ball.Position(), (kl::Vec3{0.0f, 30.0f, 0.0f}));
    // Moved while out of the simulation: the body has to take up this place on its return, not the
    // one it left. X must then stay at 10 while y starts to fall from 20.
    ball.SetPosition({10.0f, 20.0f, 0.0f});
    body.SetSimulated(true);
    Frames(3);
    EXPECT_NEAR(ball.Position().x, 10.0f, 1e-3f);
    EXPECT_LT(ball.Position().y, 20.0f);
}

TEST_F(PhysicsWorldTest, TriggerAndCollisionEnterFireOncePerNewContactWithTheOthersTag) {
    Contacts* areaContacts = nullptr;
    Contacts* groundContacts = nullptr;
    Contacts* ballContacts = nullptr;
    {
        // Stays open until the ball has its Contacts too, so all the listeners are in place before
        // the first frame runs.
        kl::BuildScope build(*scene);
        kl::Object& area = scene->CreateObject("Area");
        // The trigger is 4 high, so it spans y = 8 to 12, right in the path of a ball dropped from
        // 30.
        area.SetPosition({0.0f, 10.0f, 0.0f});
        area.AddComponent<kl::BoxCollider2D>(kl::Vec2{20.0f, 4.0f}).isTrigger = true;
        areaContacts = &area.AddComponent<Contacts>();
        groundContacts = &ground->AddComponent<Contacts>();
        ballContacts = &Ball({0.0f, 30.0f, 0.0f}).AddComponent<Contacts>();
    }
    Frames(300);  // falls through the trigger and comes to rest on the ground
    EXPECT_EQ(areaContacts->triggers, (std::vector<std::string>{"Ball"}));
    // The area was never given a tag, so the ball sees the default one.
    EXPECT_EQ(ballContacts->triggers, (std::vector<std::string>{"Untagged"}));
    EXPECT_EQ(groundContacts->collisions, (std::vector<std::string>{"Ball"}))
        << "resting on the ground is one contact";
    EXPECT_EQ(ballContacts->collisions, (std::vector<std::string>{"Ground"}));
    // A trigger reports through OnTriggerEnter alone; the ball passing through must not count as a
    // hit.
    EXPECT_TRUE(areaContacts->collisions.empty());
}

TEST_F(PhysicsWorldTest, OverlapCircleFindsCollidersWithinItsRadius) {
    Ball({20.0f, 10.0f, 0.0f}, "Player");
    Frames(1);
    auto names = [&](kl::Vec2 c, float r) {
        std::vector<std::string> out;
        for (auto* col : scene->Physics().OverlapCircleAll(c, r))
            out.push_back(col->GetObject().Tag());
        // Sorted so that the comparison does not depend on the order in which the query finds
        // colliders.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The circle reaches down to 3.9 - 4 = -0.1, just into the ground. From 4.2 it stops at 0.2,
    // clear of the skin as well.
    EXPECT_EQ(names({0.0f, 3.9f}, 4.0f), (std::vector<std::string>{"Ground"}));
    // Box2D gives polygons a skin of 0.01 m (0.1 units).
    EXPECT_TRUE(names({0.0f, 4.2f}, 4.0f).empty());
    // Read after the frame, since the ball has begun to fall. The next circle's centre is 6 away,
    // within the two radii of 4 + 2.5 = 6.5, though the ball's own centre lies outside it.
    const auto p = scene->Find("Player")->Position();
    EXPECT_EQ(names({p.x + 6.0f, p.y}, 4.0f), (std::vector<std::string>{"Player"}));
}

TEST_F(PhysicsWorldTest, TaggedOverlapAgreesWithTheFullQuery) {
    // A turned box, a ball, a sloped chain and a turned edge, probed on a grid that crosses
    // every border.
    {
        kl::BuildScope build(*scene);
        kl::Object& box = scene->CreateObject("Box");
        box.SetTag("Box");
        box.SetPosition({-30.0f, 20.0f, 0.0f});
        box.SetLocalRotation(30.0f);
        box.AddComponent<kl::BoxCollider2D>(kl::Vec2{12.0f, 6.0f});
        kl::Object& edge = scene->CreateObject("Edge");
        edge.SetTag("Edge");
        edge.AddComponent<kl::EdgeCollider2D>(
            std::vector<kl::Vec2>{{20.0f, 10.0f}, {40.0f, 25.0f}, {50.0f, 25.0f}});
        // Two points make a single edge rather than a chain.
        kl::Object& line = scene->CreateObject("Line");
        line.SetTag("Line");
        line.SetPosition({-5.0f, 27.0f, 0.0f});
        line.SetLocalRotation(-20.0f);
        line.AddComponent<kl::EdgeCollider2D>(std::vector<kl::Vec2>{{-12.0f, 0.0f}, {12.0f, 3.0f}});
    }
    Ball({0.0f, 20.0f, 0.0f}, "Player");
    Frames(1);
    const auto& p = scene->Find("Player")->Position();
    int touching = 0;
    // No frame runs inside these loops, so both queries see the same still world at each point.
    // The grid's steps are much finer than the circle's radius of 4, which gives many probes that
    // only just touch or only just miss.
    for (const char* tag : {"Ground", "Box", "Player", "Edge", "Line"})
        for (float x = -45.0f; x <= 55.0f; x += 0.7f)
            for (float y = -4.0f; y <= 32.0f; y += 0.45f) {
                bool full = false;
                for (auto* col : scene->Physics().OverlapCircleAll({x, y}, 4.0f))
                    full = full || col->GetObject().Tag() == tag;
                // Asserted rather than expected, so that a disagreement stops at its first point
                // instead of printing thousands.
                ASSERT_EQ(scene->Physics().OverlapsTagged({x, y}, 4.0f, tag), full)
                    << tag << " at " << x << ", " << y << " (ball at " << p.x << ", " << p.y << ")";
                // Counts the hits over all the tags together, because two queries that both found
                // nothing would agree as well.
                touching += full;
            }
    EXPECT_GT(touching, 100) << "the grid reaches every shape";
    // This circle does touch the ground, so a query that ignored its tag would answer true.
    EXPECT_FALSE(scene->Physics().OverlapsTagged({0.0f, 3.9f}, 4.0f, "Box"))
        << "other tags are not counted";
}

TEST_F(PhysicsWorldTest, TaggedOverlapLeavesOutBodiesTheWorldDoesNotSimulate) {
    // The test walks the world's bodies itself; one switched off stays in that list.
    struct Case {
        const char* name;
        std::function<void(kl::Object&, bool)> set;
    };
    const Case cases[] = {
        {"not simulated",
         [](kl::Object& o, bool on) { o.GetComponent<kl::Rigidbody2D>()->SetSimulated(on); }},
        {"object inactive", [](kl::Object& o, bool on) { o.SetActive(on); }},
    };
    kl::Object& ball = Ball({0.0f, 30.0f, 0.0f}, "Player");
    // Keeps the ball at the place noted below, so that a miss can only come from switching it off.
    scene->Physics().SetGravity({0.0f, 0.0f});
    Frames(1);
    const kl::Vec3 p = ball.Position();
    for (const auto& c : cases) {
        c.set(ball, false);
        EXPECT_FALSE(scene->Physics().OverlapsTagged({p.x, p.y}, 1.0f, "Player")) << c.name;
        EXPECT_TRUE(scene->Physics().OverlapCircleAll({p.x, p.y}, 1.0f).empty()) << c.name;
        // Puts the ball back for the next case and shows that its return is seen without a frame
        // in between.
        c.set(ball, true);
        EXPECT_TRUE(scene->Physics().OverlapsTagged({p.x, p.y}, 1.0f, "Player")) << c.name;
    }
}

TEST_F(PhysicsWorldTest, TaggedOverlapFollowsTagsAndShapesThatChangeAfterAnAnswer) {
    // The tag's fixtures are kept between calls: each change below must still show at once.
    kl::Object* pad = nullptr;
    kl::Object* other = nullptr;
    {
        kl::BuildScope build(*scene);
        pad = &scene->CreateObject("Pad");
        pad->SetPosition({60.0f, 20.0f, 0.0f});
        pad->AddComponent<kl::BoxCollider2D>(kl::Vec2{10.0f, 10.0f});
    }
    Frames(1);
    const kl::Vec2 onPad{60.0f, 20.0f};
    const kl::Vec2 onOther{-60.0f, 20.0f};
    struct Step {
        const char* name;
        std::function<void()> change;
        bool onPad;
        bool onOther;
    };
    // The steps run in order on the same objects, each starting from what the last one left. The
    // first asks for a tag nobody has yet, so an empty answer is also one that must not be kept
    // too long.
    const Step steps[] = {
        {"untagged at first", [] {}, false, false},
        {"tag set", [&] { pad->SetTag("Pad"); }, true, false},
        {"object inactive", [&] { pad->SetActive(false); }, false, false},
        {"object active again", [&] { pad->SetActive(true); }, true, false},
        {"a second collider with the tag",
         [&] {
             kl::BuildScope build(*scene);
             other = &scene->CreateObject("Other");
             other->SetTag("Pad");
             other->SetPosition({-60.0f, 20.0f, 0.0f});
             other->AddComponent<kl::CircleCollider2D>(3.0f);
         },
         true, true},
        {"the second one destroyed",
         [&] {
             // The frame lets the destruction take effect before the queries run.
             other->Destroy();
             Frames(1);
         },
         true, false},
        {"tag taken away", [&] { pad->SetTag("Untagged"); }, false, false},
    };
    for (const auto& s : steps) {
        s.change();
        EXPECT_EQ(scene->Physics().OverlapsTagged(onPad, 1.0f, "Pad"), s.onPad) << s.name;
        EXPECT_EQ(scene->Physics().OverlapsTagged(onOther, 1.0f, "Pad"), s.onOther) << s.name;
        // Asks for a second tag between the changes, so that refreshing the answer for one tag
        // cannot spoil the other.
        EXPECT_TRUE(scene->Physics().OverlapsTagged({0.0f, 0.0f}, 1.0f, "Ground")) << s.name;
    }
}

TEST_F(PhysicsWorldTest, StepsReadNoClockForBox2dsProfile) {
    if (!kl::Box2dTimersQuiet()) GTEST_SKIP() << "Box2D is linked in with its own timers";
    Ball({0.0f, 30.0f, 0.0f});
    Frames(30);
    // Box2D's own timers would have measured something for a step with a falling ball.
    const b2Profile& profile = scene->Physics().World().GetProfile();
    // Exact zeros are meant: a timer that had read a clock would leave at least a tiny time here.
    EXPECT_EQ(profile.step, 0.0f);
    EXPECT_EQ(profile.solve, 0.0f);
}

TEST_F(PhysicsWorldTest, DeactivatedObjectLeavesTheWorld) {
    kl::Object& ball = Ball({0.0f, 30.0f, 0.0f});
    Frames(1);
    ball.SetActive(false);
    // Read after switching off, then compared exactly, as a body out of the world must not drift
    // at all. The empty query shows that it is gone from the world, not merely frozen.
    const float y = ball.Position().y;
    Frames(30);
    EXPECT_EQ(ball.Position().y, y);
    EXPECT_TRUE(scene->Physics().OverlapCircleAll({0.0f, y}, 1.0f).empty());
}

}  // namespace
