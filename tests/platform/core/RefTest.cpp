/*
 * Checks two ways of pointing at a component without owning it: a reference resolved against a
 * scene, and a slot holding the current instance of a type. Each test takes a reference or
 * publishes a marker, then destroys objects or loads scenes, and looks at what is left. Markers
 * carry an id, so a test can tell the right component, a wrong one and null apart even when a new
 * marker sits at the old one's address.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Current.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

class Marker : public kl::Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    // One slot shared by all markers in the program, across scenes and engines; each newly created
    // marker takes it over.
    static inline kl::Current<Marker> m_Main;
    void OnCreated() override { m_Published = m_Main.Publish(*this); }
    int id;

private:
    // Kept as a member so that the publication ends with the component. Its going empties the slot
    // only if this marker is still the current one: with 1 and then 2 created, destroying 1 leaves
    // 2 in place.
    kl::Current<Marker>::Token m_Published;
};

/// Holds a reference across a routine's wait and records what it resolves to afterwards.
class Holder : public kl::Component {
public:
    kl::Ref<Marker> target;
    int seenAfterWait = -2;  // -2: the routine has not resumed; -1: resolved to null
    void Start() override { StartRoutine(Hold()); }

private:
    kl::Routine Hold() {
        co_await kl::WaitSeconds{0.1};
        // Resolved after the wait, not before it: the marker may be destroyed while the routine is
        // suspended, and a plain pointer taken earlier would then dangle.
        const Marker* m = target.Get(GetScene());
        seenAfterWait = m ? m->id : -1;
    }
};

struct RefCase {
    const char* name;
    /// Runs after the reference to the marker with id 1 was taken; may load scenes or destroy.
    std::function<void(kl::Engine&)> change;
    int expected;  // the id the reference resolves to, or -1 for null
};

class RefTest : public ::testing::TestWithParam<RefCase> {};

TEST_P(RefTest, ResolvesToTheRightComponentOrNull) {
    kl::Engine engine{kl::Services::ForTests()};
    // Both scenes hold a marker with the same object name and id 1, so a reference that matched by
    // name or id would wrongly resolve to 1 after a load, where -1 is expected.
    for (const char* name : {"A", "B"})
        engine.Scenes().Register(
            name, [](kl::Scene& s) { s.CreateObject("Marker").AddComponent<Marker>(1); });
    kl::Scene* scene = &engine.Scenes().LoadNow("A");
    const kl::Ref<Marker> ref(scene->FindComponent<Marker>());
    GetParam().change(engine);
    // Fetched again because the change may have loaded a scene, after which the old pointer can no
    // longer be used.
    scene = engine.ActiveScene();
    const Marker* resolved = ref.Get(*scene);
    EXPECT_EQ(resolved ? resolved->id : -1, GetParam().expected);
}

/// Destroys the marker and, at the same moment, makes a new one that may reuse its memory.
void DestroyThenCreate(kl::Engine& engine) {
    kl::Scene& s = *engine.ActiveScene();
    s.Find("Marker")->Destroy();
    // Runs the frame that really removes the marker, so its memory is free before the next one is
    // created. The new one has id 2, so a mix-up would show as 2 and not as -1.
    engine.Frame(kStep);
    s.CreateObject("Other").AddComponent<Marker>(2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefTest,
    ::testing::Values(
        RefCase{"Untouched", [](kl::Engine& e) { e.Frame(kStep); }, 1},
        RefCase{"ObjectDeactivated",
                [](kl::Engine& e) { e.ActiveScene()->Find("Marker")->SetActive(false); }, 1},
        RefCase{"DestroyedAtEndOfFrame",
                [](kl::Engine& e) {
                    e.ActiveScene()->Find("Marker")->Destroy();
                    e.Frame(kStep);
                },
                -1},
        RefCase{"DestroyThenCreateReusingTheSlot", DestroyThenCreate, -1},
        RefCase{"SameSceneReloaded", [](kl::Engine& e) { e.Scenes().LoadNow("A"); }, -1},
        RefCase{"OtherSceneLoaded", [](kl::Engine& e) { e.Scenes().LoadNow("B"); }, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RefTest, HeldAcrossARoutinesSuspension) {
    for (const bool destroyWhileWaiting : {false, true}) {
        kl::Engine engine{kl::Services::ForTests()};
        Holder* holder = nullptr;
        engine.Scenes().Register("T", [&](kl::Scene& s) {
            auto& marker = s.CreateObject("Marker").AddComponent<Marker>(1);
            holder = &s.CreateObject("Holder").AddComponent<Holder>();
            // Set while the scene is being built, so the target is in place before Start launches
            // the routine.
            holder->target = kl::Ref<Marker>(&marker);
        });
        kl::Scene& scene = engine.Scenes().LoadNow("T");
        engine.Frame(kStep);  // starts the routine, which waits 0.1 s
        if (destroyWhileWaiting) {
            scene.Find("Marker")->Destroy();
            engine.Frame(kStep);
            scene.CreateObject("Other").AddComponent<Marker>(2);  // may take the freed memory
        }
        // Ten steps of 1/60 s make about 0.167 s, enough to outlast the 0.1 s wait, so a result of
        // -2 would mean the routine never resumed.
        for (int i = 0; i < 10; ++i)
            engine.Frame(kStep);
        EXPECT_EQ(holder->seenAfterWait, destroyWhileWaiting ? -1 : 1) << destroyWhileWaiting;
    }
}

TEST(RefTest, NullRefResolvesToNull) {
    kl::Engine engine{kl::Services::ForTests()};
    engine.Scenes().Register("T", [](kl::Scene&) {});
    const kl::Ref<Marker> ref;
    EXPECT_TRUE(ref.IsNull());
    EXPECT_EQ(ref.Get(engine.Scenes().LoadNow("T")), nullptr);
}

TEST(CurrentTest, ClearedWhenItsComponentIsDestroyedOrItsSceneCleared) {
    kl::Engine engine{kl::Services::ForTests()};
    engine.Scenes().Register("T", [](kl::Scene& s) {
        s.CreateObject("First").AddComponent<Marker>(1);
        s.CreateObject("Second").AddComponent<Marker>(2);
    });
    engine.Scenes().Register("Empty", [](kl::Scene&) {});
    kl::Scene& scene = engine.Scenes().LoadNow("T");
    ASSERT_NE(Marker::m_Main.Get(), nullptr);
    EXPECT_EQ(Marker::m_Main.Get()->id, 2) << "the most recently created wins";

    scene.Find("First")->Destroy();
    // The older marker goes first, to show that its leaving does not empty a slot it no longer
    // holds.
    engine.Frame(kStep);
    ASSERT_NE(Marker::m_Main.Get(), nullptr) << "an older instance going leaves the newer one";
    EXPECT_EQ(Marker::m_Main.Get()->id, 2);

    scene.Find("Second")->Destroy();
    engine.Frame(kStep);
    EXPECT_EQ(Marker::m_Main.Get(), nullptr);

    // Fills the slot again, so that this time it is a scene load and not a Destroy call that has
    // to empty it.
    engine.Scenes().LoadNow("T");
    ASSERT_NE(Marker::m_Main.Get(), nullptr);
    engine.Scenes().LoadNow("Empty");
    EXPECT_EQ(Marker::m_Main.Get(), nullptr) << "cleared with its scene";
}

}  // namespace
