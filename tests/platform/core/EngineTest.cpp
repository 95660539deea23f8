/*
 * Checks the engine's frame loop: the order in which component hooks run, fixed steps and time
 * scale, routines, delayed destruction, scene changes, and parent-child transforms. Most tests
 * build a small scene, step the engine by hand with fixed frame times and look at what was left
 * behind: a shared journal of hook names, a stage number or a flag. No real clock is involved, so
 * frame counts translate directly into game time. Hooks run inside Load, SetActive and Frame, and
 * many tests clear the journal between steps so that each expectation covers one step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

// Sixty frames make one second of unscaled time.
constexpr double kStep = 1.0 / 60.0;

/// Records every hook into a shared journal as "name:hook".
class Recorder : public kl::Component {
public:
    // The journal is held by reference and is written to even when the object is disabled during
    // teardown, so it must outlive the component.
    Recorder(std::vector<std::string>& journal, std::string name)
        : m_Journal(journal), m_Name(std::move(name)) {}
    void OnCreated() override { Log("created"); }
    void OnEnabled() override { Log("enabled"); }
    void Start() override { Log("start"); }
    void Update() override { Log("update"); }
    void FixedUpdate() override { Log("fixed"); }
    void LateUpdate() override { Log("late"); }
    void OnDisabled() override { Log("disabled"); }

private:
    void Log(const char* hook) { m_Journal.push_back(m_Name + ":" + hook); }
    std::vector<std::string>& m_Journal;
    std::string m_Name;
};

// Members are destroyed in reverse order, so the order of the two below matters.
class EngineTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine: its scene logs while unloading
    kl::Engine engine{kl::Services::ForTests()};

    // The build function runs inside LoadNow, so pointers that a test's lambda fills in are ready
    // when this returns. They point into the scene and are good only while it and the object live.
    kl::Scene& Load(std::function<void(kl::Scene&)> build) {
        engine.Scenes().Register("T", std::move(build));
        return engine.Scenes().LoadNow("T");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(kStep);
    }
};

TEST_F(EngineTest, SceneBuildWakesAllComponentsAfterTheBuildAndStartsBeforeFirstUpdate) {
    Load([&](kl::Scene& s) {
        auto& a = s.CreateObject("A");
        a.AddComponent<Recorder>(journal, "a");
        auto& b = s.CreateObject("B", &a);
        b.AddComponent<Recorder>(journal, "b");
        EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is being built";
    });
    // Waking takes two passes: every component is created before the first is enabled, so
    // OnEnabled can count on its neighbours having been created.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:created", "b:created", "a:enabled", "b:enabled"}));
    journal.clear();
    engine.Frame(0.0);  // no fixed step yet: starts, then updates
    // Each phase also finishes for all components before the next begins: b has started before a
    // gets its first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update",
                                                 "a:late", "b:late"}));
}

TEST_F(EngineTest, ActivationRunsHooksSynchronouslyAndCreatedOnlyOnce) {
    kl::Object* parent = nullptr;
    kl::Object* child = nullptr;
    Load([&](kl::Scene& s) {
        parent = &s.CreateObject("P");
        // Switched off before the child exists, so the component is added under an inactive parent
        // and its creation is put off.
        parent->SetActive(false);
        child = &s.CreateObject("C", parent);
        child->AddComponent<Recorder>(journal, "c");
    });
    EXPECT_TRUE(journal.empty()) << "an inactive object's component is not created yet";

    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:created", "c:enabled"}));
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled"}));
    journal.clear();
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:enabled"}));

    // A child that is inactive itself stays out when its parent comes and goes.
    journal.clear();
    // This logs the one "c:disabled" expected below. The parent's two switches then change nothing
    // for the child, which is inactive on its own account.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disabled"}));
}

TEST_F(EngineTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    Load([&](kl::Scene& s) { s.CreateObject("A").AddComponent<Recorder>(journal, "a"); });
    // A frame of zero length uses up the start hook without advancing time, so the count below
    // begins from exactly zero.
    engine.Frame(0.0);  // start
    journal.clear();
    Frames(60);  // one second: 50 fixed steps of 0.02
    // 60 / 60 s divided by 0.02 s is 50. The count is exact, so rounding in the sixty additions of
    // 1 / 60 must not cost the last step.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), 50);
    EXPECT_NEAR(engine.Ctx().time().time, 1.0, 1e-9);

    journal.clear();
    // Scaled time stops, so no fixed step falls due, yet Update still runs once per frame and sees
    // a deltaTime of zero.
    engine.Ctx().time().timeScale = 0.0;
    Frames(60);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:fixed"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:update"), 60)
        << "updates go on while paused";
    EXPECT_NEAR(engine.Ctx().time().time, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(engine.Ctx().time().deltaTime, 0.0);
}

/// Runs one routine and notes how far it got.
class Waiter : public kl::Component {
public:
    int stage = 0;
    double seconds = 0.5;
    // The stage is set right after each wait ends, so a test can tell from outside which wait the
    // routine is in.
    kl::Routine Co_Run() {
        stage = 1;
        co_await kl::WaitSeconds{seconds};
        stage = 2;
        co_await kl::NextFrame{};
        stage = 3;
    }
};

TEST_F(EngineTest, RoutineRunsToFirstWaitAtOnceAndTimedWaitStandsStillWhilePaused) {
    Waiter* w = nullptr;
    Load([&](kl::Scene& s) { w = &s.CreateObject("W").AddComponent<Waiter>(); });
    w->StartRoutine(w->Co_Run());
    EXPECT_EQ(w->stage, 1);

    // 15 frames use up 0.25 s of the 0.5 s wait. The 600 paused frames add nothing, 14 more reach
    // 29 / 60 = 0.483 s, and the next one makes 30 / 60 = 0.5 s, when the wait ends.
    Frames(15);  // 0.25 s
    engine.Ctx().time().timeScale = 0.0;
    Frames(600);
    EXPECT_EQ(w->stage, 1) << "a paused wait does not become due";
    engine.Ctx().time().timeScale = 1.0;
    Frames(14);
    EXPECT_EQ(w->stage, 1);
    Frames(1);  // 0.5 s of game time reached
    EXPECT_EQ(w->stage, 2);
    // NextFrame holds the routine back until the following frame, so stages 2 and 3 are not
    // reached in the same one.
    Frames(1);
    EXPECT_EQ(w->stage, 3);
    // A routine that has run to its end is dropped from the scene's list.
    EXPECT_EQ(engine.ActiveScene()->Routines().Count(), 0u);
}

TEST_F(EngineTest, RoutineStopsWithItsObject) {
    Waiter* w = nullptr;
    kl::Object* o = nullptr;
    Load([&](kl::Scene& s) {
        o = &s.CreateObject("W");
        w = &o->AddComponent<Waiter>();
    });
    w->StartRoutine(w->Co_Run());
    o->SetActive(false);
    // The routine is gone as soon as SetActive returns, with no frame in between.
    EXPECT_EQ(engine.ActiveScene()->Routines().CountFor(*w), 0);
    o->SetActive(true);
    // Two seconds is far beyond the half-second wait, so a routine that had merely been suspended
    // would have moved on by now.
    Frames(120);
    EXPECT_EQ(w->stage, 1) << "reactivation does not resume a stopped routine";

    w->StartRoutine(w->Co_Run());
    o->Destroy();
    // The test looks only after a frame has run, so it does not ask Destroy to remove the object
    // on the spot.
    Frames(1);
    EXPECT_EQ(engine.ActiveScene()->Routines().Count(), 0u);
    EXPECT_EQ(engine.ActiveScene()->Find("W"), nullptr);
}

/// Deactivates its own object from inside its routine.
class SelfStopper : public kl::Component {
public:
    bool after = false;
    kl::Routine Co_Run() {
        // This first wait matters: it makes the code below run when the engine resumes the routine
        // during a frame, not inside StartRoutine.
        co_await kl::NextFrame{};
        // Stops the routine while its own body is still executing. The body carries on to the next
        // wait, so the coroutine's state must stay valid until then, and it is not resumed after
        // that.
        GetObject().SetActive(false);
        co_await kl::NextFrame{};
        after = true;
    }
};

TEST_F(EngineTest, RoutineThatDisablesItsOwnObjectStopsSafely) {
    SelfStopper* s = nullptr;
    Load([&](kl::Scene& scene) { s = &scene.CreateObject("S").AddComponent<SelfStopper>(); });
    s->StartRoutine(s->Co_Run());
    Frames(5);
    EXPECT_FALSE(s->after);
    EXPECT_EQ(engine.ActiveScene()->Routines().Count(), 0u);
}

TEST_F(EngineTest, DestroyAfterDelayCountsGameTime) {
    kl::Object* o = nullptr;
    Load([&](kl::Scene& s) { o = &s.CreateObject("Effect"); });
    o->Destroy(1.0);
    // 30 frames count 0.5 s, the 300 paused ones nothing, and 29 more reach 59 / 60 s, so the
    // object is still there. The last frame completes the 1.0 s delay.
    Frames(30);
    engine.Ctx().time().timeScale = 0.0;
    Frames(300);
    ASSERT_NE(engine.ActiveScene()->Find("Effect"), nullptr);
    engine.Ctx().time().timeScale = 1.0;
    Frames(29);
    ASSERT_NE(engine.ActiveScene()->Find("Effect"), nullptr);
    Frames(1);
    EXPECT_EQ(engine.ActiveScene()->Find("Effect"), nullptr);
}

/// Requests a scene change in its first update and notes whether its late update still ran.
class Switcher : public kl::Component {
public:
    // The flag lives in the test, because the component itself is gone by the time the result is
    // checked.
    explicit Switcher(bool& lateAfterRequest) : m_Late(lateAfterRequest) {}
    void Update() override {
        Ctx().scenes().LoadScene("Other");
        m_Requested = true;
    }
    // Stores true only if Update has already made the request, which shows that the late phase
    // still ran in the old scene afterwards.
    void LateUpdate() override { m_Late = m_Requested; }

private:
    bool& m_Late;
    bool m_Requested = false;
};

TEST_F(EngineTest, SceneChangeIsAppliedAtTheEndOfTheFrame) {
    bool lateAfterRequest = false;
    // Registered before the frame runs, since Switcher asks for this scene by name in its first
    // update.
    engine.Scenes().Register("Other", [](kl::Scene& s) { s.CreateObject("InOther"); });
    Load([&](kl::Scene& s) { s.CreateObject("S").AddComponent<Switcher>(lateAfterRequest); });
    engine.Frame(kStep);
    EXPECT_TRUE(lateAfterRequest) << "the old scene finishes its frame";
    EXPECT_EQ(engine.ActiveScene()->Name(), "Other");
    EXPECT_NE(engine.ActiveScene()->Find("InOther"), nullptr);
    EXPECT_EQ(engine.ActiveScene()->Find("S"), nullptr);
}

TEST_F(EngineTest, TemplateInstanceWakesAtOnceAndStartsNextFrame) {
    // The build function checks that adding a component wakes nothing yet; the hooks wait until
    // the whole instance has been put together.
    kl::Template t{"Thing", [&](kl::Object& root) {
                       root.AddComponent<Recorder>(journal, "t");
                       EXPECT_TRUE(journal.empty());
                   }};
    Load([](kl::Scene&) {});
    kl::Object& o = engine.ActiveScene()->Instantiate(t, {3.0f, 4.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"t:created", "t:enabled"}));
    EXPECT_EQ(o.Name(), "Thing");
    EXPECT_EQ(o.Position(), (kl::Vec3{3.0f, 4.0f, 0.0f}));
    journal.clear();
    engine.Frame(0.0);
    // Only the first entry matters here: the start hook must come before the instance's first
    // update.
    EXPECT_EQ(journal.front(), "t:start");
}

/// Overrides only some hooks: Update through a base class, LateUpdate privately.
class UpdatesOnly : public kl::Component {
public:
    UpdatesOnly(std::vector<std::string>& journal, std::string name)
        : m_Journal(journal), m_Name(std::move(name)) {}
    void Update() override { Log("update"); }

protected:
    // Protected so that derived classes can log their own hooks into the same journal.
    void Log(const char* hook) { m_Journal.push_back(m_Name + ":" + hook); }

private:
    std::vector<std::string>& m_Journal;
    std::string m_Name;
};
class LateTooPrivately : public UpdatesOnly {
public:
    using UpdatesOnly::UpdatesOnly;

private:
    // Private on purpose: the engine has to detect and call an override whatever its access level.
    void LateUpdate() override { Log("late"); }
};
/// Per-frame hooks that only change what is shown.
class Shown : public UpdatesOnly {
public:
    // Marks the whole class: its Update and LateUpdate are skipped while the engine is not
    // presenting, but Start is not.
    static constexpr bool kDisplayOnly = true;
    using UpdatesOnly::UpdatesOnly;
    void Start() override { Log("start"); }
    void LateUpdate() override { Log("late"); }
};

TEST_F(EngineTest, EachHookReachesTheClassesThatOverrideItInTheOrderAdded) {
    // Hooks are worked out from the type at compile time. A hook left at the Component default
    // must not count, which is why UpdatesOnly has a single bit.
    static_assert(kl::HooksOf<UpdatesOnly>() == kl::Component::kUpdate);
    static_assert(kl::HooksOf<Recorder>() == (kl::Component::kUpdate | kl::Component::kLateUpdate |
                                              kl::Component::kFixedUpdate));
    kl::Object* late = nullptr;
    Load([&](kl::Scene& s) {
        s.CreateObject("A").AddComponent<Recorder>(journal, "a");
        s.CreateObject("B").AddComponent<UpdatesOnly>(journal, "b");
        late = &s.CreateObject("C");
        // Inactive from the start, so "c" is missing from the first check although it was added
        // between "b" and "d".
        late->SetActive(false);
        late->AddComponent<LateTooPrivately>(journal, "c");
        s.CreateObject("D").AddComponent<Recorder>(journal, "d");
    });
    engine.Frame(0.0);
    journal.clear();
    engine.Frame(0.0);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:update", "b:update", "d:update", "a:late", "d:late"}));
    // Activated many frames later: it starts, then both its hooks run in order with the rest.
    Frames(5);
    late->SetActive(true);
    journal.clear();
    // "c" takes its place between "b" and "d" in both phases, so order follows when a component
    // was added, not when it was activated.
    engine.Frame(0.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "b:update", "c:update", "d:update",
                                                 "a:late", "c:late", "d:late"}));
}

TEST_F(EngineTest, DisplayOnlyHooksAreSkippedWhereNothingIsShown) {
    Load([&](kl::Scene& s) {
        s.CreateObject("A").AddComponent<Shown>(journal, "shown");
        s.CreateObject("B").AddComponent<UpdatesOnly>(journal, "play");
    });
    // Set before the first frame, so that start hooks too are tried with nothing shown.
    engine.Ctx().SetPresenting(false);
    engine.Frame(0.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown:start", "play:update"}))
        << "it still starts; only its per-frame hooks wait";
    engine.Ctx().SetPresenting(true);
    journal.clear();
    engine.Frame(0.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"shown:update", "play:update", "shown:late"}));
}

TEST(ObjectTransform, ChildFollowsParentScaleAndMirroring) {
    kl::Engine engine{kl::Services::ForTests()};
    engine.Scenes().Register("T", [](kl::Scene&) {});
    kl::Scene& s = engine.Scenes().LoadNow("T");
    kl::Object& parent = s.CreateObject("P");
    kl::Object& child = s.CreateObject("C", &parent);
    parent.SetPosition({10.0f, 5.0f, 0.0f});
    child.SetLocalPosition({2.0f, 1.0f, 0.0f});
    // World position is the parent's position plus scale times local position: 10 + 1 * 2 = 12 and
    // 5 + 1 * 1 = 6. With x mirrored it becomes 10 - 2 = 8.
    EXPECT_EQ(child.Position(), (kl::Vec3{12.0f, 6.0f, 0.0f}));
    parent.SetLocalScale({-1.0f, 1.0f, 1.0f});
    EXPECT_EQ(child.Position(), (kl::Vec3{8.0f, 6.0f, 0.0f}));
    // Setting a world position solves for the local one through the mirrored scale: (0 - 10) / -1
    // = 10 and (0 - 5) / 1 = -5.
    child.SetPosition({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(child.LocalPosition(), (kl::Vec3{10.0f, -5.0f, 0.0f}));
    // Leaving the parent keeps the world position, so the local one has to be recomputed. The
    // object's path changes as well, from "P/C" to "C".
    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), (kl::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(s.Find("P/C"), nullptr);
    EXPECT_EQ(s.Find("C"), &child);
}

}  // namespace
