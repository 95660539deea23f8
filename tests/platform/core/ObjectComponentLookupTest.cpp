/*
 * Repeats component look-ups around changes, so that an answer remembered from before a change
 * would show up as a wrong pointer. Most tests ask first, then add, deactivate, destroy or reload,
 * and ask again; the first question matters because it gives the engine something to remember.
 * Look-ups are made on one object, across a whole scene, and from inside a destructor while its
 * object is being taken apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// GetComponent keeps its answers per type, and the scene its FindComponent(s) answers: these
// cases would see a stale one.
namespace {

class Base : public kl::Component {};
class Derived : public Base {};
class Other : public kl::Component {};

/// Looks itself up on its object while it is being destroyed.
class SelfSeeker : public kl::Component {
public:
    explicit SelfSeeker(std::function<void(SelfSeeker*)> seen) : m_Seen(std::move(seen)) {}
    // Runs while the object is removing its components, so the object must still exist and answer
    // look-ups at this point.
    ~SelfSeeker() override { m_Seen(GetObject().GetComponent<SelfSeeker>()); }

private:
    std::function<void(SelfSeeker*)> m_Seen;
};

class ObjectComponentLookupTest : public ::testing::Test {
protected:
    kl::Engine engine{kl::Services::ForTests()};
    kl::Scene* scene = nullptr;

    void SetUp() override {
        // The scene starts empty, so a look-up can find only what the test itself has added.
        engine.Scenes().Register("T", [](kl::Scene&) {});
        scene = &engine.Scenes().LoadNow("T");
    }
};

TEST_F(ObjectComponentLookupTest, AnswersFollowComponentsAddedAfterALookUp) {
    kl::Object& o = scene->CreateObject("O");
    // Asked while the object is empty, so that "none" is the answer that could be wrongly
    // remembered once components are added.
    EXPECT_EQ(o.GetComponent<Base>(), nullptr);
    EXPECT_EQ(o.GetComponent<Other>(), nullptr);
    auto& other = o.AddComponent<Other>();
    EXPECT_EQ(o.GetComponent<Other>(), &other) << "a missing answer is not kept past an add";
    EXPECT_EQ(o.GetComponent<Base>(), nullptr);

    auto& derived = o.AddComponent<Derived>();
    EXPECT_EQ(o.GetComponent<Base>(), &derived) << "a base type finds a derived component";
    EXPECT_EQ(o.GetComponent<Derived>(), &derived);
    o.AddComponent<Base>();
    EXPECT_EQ(o.GetComponent<Base>(), &derived) << "the first one added stays the answer";
    EXPECT_EQ(o.GetComponent<Other>(), &other);
}

TEST_F(ObjectComponentLookupTest, AnswersAreKeptPerObject) {
    kl::Object& a = scene->CreateObject("A");
    kl::Object& b = scene->CreateObject("B");
    auto& mine = a.AddComponent<Other>();
    EXPECT_EQ(a.GetComponent<Other>(), &mine);
    // Asked after a has found its component: an answer stored for the type alone, not for the
    // object as well, would return `mine` here.
    EXPECT_EQ(b.GetComponent<Other>(), nullptr);
    auto& theirs = b.AddComponent<Other>();
    EXPECT_EQ(b.GetComponent<Other>(), &theirs);
    EXPECT_EQ(a.GetComponent<Other>(), &mine);
}

TEST_F(ObjectComponentLookupTest, AComponentBeingDestroyedIsNoLongerFound) {
    int calls = 0;
    const SelfSeeker* seenByFirst = nullptr;
    const SelfSeeker* seenBySecond = nullptr;
    SelfSeeker* first = nullptr;
    {
        kl::Object& o = scene->CreateObject("O");
        // The callbacks write to this test's local variables by reference, so the object has to be
        // destroyed before the test returns.
        first = &o.AddComponent<SelfSeeker>([&](SelfSeeker* s) {
            seenByFirst = s;
            ++calls;
        });
        o.AddComponent<SelfSeeker>([&](SelfSeeker* s) {
            seenBySecond = s;
            ++calls;
        });
        ASSERT_EQ(o.GetComponent<SelfSeeker>(), first) << "looked up, so the answer is kept";
        o.Destroy();
        // Destroy only marks the object; the destructors run during this frame.
        engine.Frame(1.0 / 60.0);
    }
    // Needed before the null check below: `seenByFirst` starts out null, so it would pass even if
    // the destructor had never run.
    ASSERT_EQ(calls, 2);
    // The later one goes first and still sees the earlier one; the earlier one then sees
    // nothing, not itself on its way out.
    EXPECT_EQ(seenBySecond, first);
    EXPECT_EQ(seenByFirst, nullptr);
}

/// The scene-wide look-ups seen from outside, after each change.
struct Found {
    std::vector<Base*> all;
    std::vector<Base*> active;
    Other* firstOther = nullptr;
    Other* firstActiveOther = nullptr;
};
// Makes all four look-ups each time, so both the variant that counts inactive objects (the
// default) and the one that leaves them out (`false`) have been asked before the next change.
Found Look(const kl::Scene& s) {
    return {s.FindComponents<Base>(), s.FindComponents<Base>(false), s.FindComponent<Other>(),
            s.FindComponent<Other>(false)};
}

TEST_F(ObjectComponentLookupTest, SceneLookUpsFollowAddsDestroysActivationAndUnloads) {
    kl::Object& a = scene->CreateObject("A");
    Base& first = a.AddComponent<Base>();
    Found f = Look(*scene);
    EXPECT_EQ(f.all, std::vector<Base*>{&first});
    EXPECT_EQ(f.firstOther, nullptr);

    kl::Object& b = scene->CreateObject("B");
    Derived& derived = b.AddComponent<Derived>();
    Other& other = b.AddComponent<Other>();
    f = Look(*scene);
    EXPECT_EQ(f.all, (std::vector<Base*>{&first, &derived})) << "added after a look-up";
    EXPECT_EQ(f.firstOther, &other) << "a missing answer is not kept past an add";

    // b holds both the Derived and the Other, so switching off this one object has to change the
    // active answers for two types.
    b.SetActive(false);
    f = Look(*scene);
    EXPECT_EQ(f.all, (std::vector<Base*>{&first, &derived}));
    EXPECT_EQ(f.active, std::vector<Base*>{&first}) << "made inactive after a look-up";
    EXPECT_EQ(f.firstOther, &other);
    EXPECT_EQ(f.firstActiveOther, nullptr);
    b.SetActive(true);
    EXPECT_EQ(Look(*scene).active, (std::vector<Base*>{&first, &derived}));

    a.Destroy();
    // The destruction takes effect in this frame. After it `first` refers to a dead component and
    // must not be used again.
    engine.Frame(1.0 / 60.0);
    f = Look(*scene);
    EXPECT_EQ(f.all, std::vector<Base*>{&derived}) << "destroyed after a look-up";

    // A new scene: nothing of the old one is found, even where the new ones reuse addresses.
    scene = &engine.Scenes().LoadNow("T");
    // Checked before anything is added: a new component may get an old one's address, and then
    // comparing pointers could not tell a stale answer from a right one.
    f = Look(*scene);
    EXPECT_TRUE(f.all.empty());
    EXPECT_EQ(f.firstOther, nullptr);
    Other& again = scene->CreateObject("C").AddComponent<Other>();
    EXPECT_EQ(Look(*scene).firstOther, &again);
}

}  // namespace
