/*
 * Runs a small scene through whole engine frames and compares, as strings of letters, which
 * components got FixedUpdate, Update and LateUpdate. Each component appends its letter to one
 * Reached record owned by the Pitch fixture, so a string shows both who ran and in what order.
 * Pitch builds the scene and runs a warm-up frame; a table row then changes the scene, presenting
 * is switched on or off, and the next frame is compared with the expected strings. Changes in the
 * middle of a frame go through onUpdate, a callback that a component runs from inside its own
 * Update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// The scene keeps, per hook, the list of the components that can run now and works it out
// again only when something changes. These cases change it in every way a frame can see and
// check that each hook still reaches exactly the components it should, in the order added.
namespace {

// Every expected `fixed` string relies on this: two steps in a frame would list each letter twice,
// and none would leave the string empty.
constexpr double kFixedFrame = 0.02;  // one fixed step per frame

/// Which components each per-frame hook reached in one frame, one letter each.
struct Reached {
    std::string fixed, update, late;
    bool operator==(const Reached&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Reached.
void PrintTo(const Reached& r, std::ostream* os) {
    *os << "fixed '" << r.fixed << "' update '" << r.update << "' late '" << r.late << "'";
}

class Hooked : public kl::Component {
public:
    Hooked(Reached& reached, char name) : m_Reached(reached), m_Name(name) {}
    void FixedUpdate() override { m_Reached.fixed += m_Name; }
    void Update() override {
        m_Reached.update += m_Name;
        // The callback is moved out and the member emptied before the call, so it runs once and
        // could set a new one for the next frame. The letter is already recorded by then, which is
        // why a component that disables itself still shows in this frame's `update`.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void LateUpdate() override { m_Reached.late += m_Name; }
    /// Runs once, inside this component's next Update.
    std::function<void()> onUpdate;

private:
    Reached& m_Reached;
    char m_Name;
};

/// Its per-frame hooks only change what is shown.
class ShownHooked : public Hooked {
public:
    static constexpr bool kDisplayOnly = true;
    using Hooked::Hooked;
};

/// Its Update runs before the others' of the frame, its other hooks in the order added.
class EarlyHooked : public Hooked {
public:
    static constexpr int kUpdateOrder = -5;
    using Hooked::Hooked;
};

/// Its Update runs after the others'.
class LateHooked : public Hooked {
public:
    static constexpr int kUpdateOrder = 3;
    using Hooked::Hooked;
};

/// A scene of four: a, c and d play, b is display-only; all started after one frame.
class Pitch {
public:
    // Members are destroyed in reverse order, so it must stay above `engine`: the components hold
    // a reference to it.
    Reached reached;  // outlives the engine
    kl::Engine engine{kl::Services::ForTests()};
    kl::Scene* scene = nullptr;
    // Nothing erases an entry here or in `hooked`, so a letter must not be looked up once its
    // object has been destroyed and the frame is over.
    std::map<char, kl::Object*> objects;
    std::map<char, Hooked*> hooked;

    Pitch() {
        // The order of these calls is the order "abcd" that the expected strings are built on.
        engine.Scenes().Register("T", [this](kl::Scene& s) {
            Add(s, 'a');
            Add(s, 'b', true);
            Add(s, 'c');
            Add(s, 'd');
        });
        scene = &engine.Scenes().LoadNow("T");
        // Gets all four started. Without it they would miss the fixed step of the first checked
        // frame, as a newly added component does.
        Frame();
    }
    Hooked& Add(kl::Scene& s, char name, bool shownOnly = false, bool active = true) {
        // Display-only is a compile-time constant of the class, so the run-time flag has to choose
        // between two types.
        return shownOnly ? Add<ShownHooked>(s, name, active) : Add<Hooked>(s, name, active);
    }
    template <class T>
    Hooked& Add(kl::Scene& s, char name, bool active = true) {
        kl::Object& o = s.CreateObject(std::string(1, name));
        // Switched off before the component is attached, so the component has never been active
        // and is still unstarted when a case wakes it.
        if (!active) o.SetActive(false);
        objects[name] = &o;
        Hooked& h = o.AddComponent<T>(reached, name);
        hooked[name] = &h;
        return h;
    }
    Reached Frame() {
        // Cleared first, so the returned copy holds the letters of this one frame.
        reached = {};
        engine.Frame(kFixedFrame);
        return reached;
    }
};

struct Case {
    const char* what;
    // Whether the checked frame is shown. When false, b and any other ShownHooked is left out of
    // all three hooks.
    bool presenting;
    /// Done between the warm-up frame and the frame that is checked.
    std::function<void(Pitch&)> before;
    Reached expected;
};

TEST(HookList, EachHookRunsExactlyTheComponentsThatCanRunInTheOrderAdded) {
    const std::vector<Case> cases = {
        {"nothing changes", true, [](Pitch&) {}, {"abcd", "abcd", "abcd"}},
        {"nothing shown", false, [](Pitch&) {}, {"acd", "acd", "acd"}},
        {"disabled",
         true,
         [](Pitch& t) { t.objects['c']->SetActive(false); },
         {"abd", "abd", "abd"}},
        {"disabled, shown nothing",
         false,
         [](Pitch& t) { t.objects['c']->SetActive(false); },
         {"ad", "ad", "ad"}},
        {"disabled and enabled again at once",
         true,
         [](Pitch& t) {
             // c must come back between b and d, not at the end, even though no frame ran in
             // between.
             t.objects['c']->SetActive(false);
             t.objects['c']->SetActive(true);
         },
         {"abcd", "abcd", "abcd"}},
        {"enabled again a frame later",
         true,
         [](Pitch& t) {
             // a goes missing for a whole frame and must return to the front: the place follows
             // the order added, not the order enabled, so "abcd" and not "bcda".
             t.objects['a']->SetActive(false);
             t.Frame();
             t.objects['a']->SetActive(true);
         },
         {"abcd", "abcd", "abcd"}},
        {"destroyed",
         true,
         [](Pitch& t) {
             // Two neighbours go at once. The frame that follows lets the removal finish before
             // the checked one.
             t.objects['b']->Destroy();
             t.objects['c']->Destroy();
             t.Frame();
         },
         {"ad", "ad", "ad"}},
        {"added: starts before its first update, after the fixed step",
         true,
         [](Pitch& t) { t.Add(*t.scene, 'e'); },
         {"abcd", "abcde", "abcde"}},
        {"added and running a frame later",
         false,
         [](Pitch& t) {
             // After one frame e is started and gets the fixed step too; f is display-only and
             // stays out because the checked frame shows nothing.
             t.Add(*t.scene, 'e');
             t.Add(*t.scene, 'f', true);
             t.Frame();
         },
         {"acde", "acde", "acde"}},
        {"added inactive",
         true,
         [](Pitch& t) { t.Add(*t.scene, 'e', false, false); },
         {"abcd", "abcd", "abcd"}},
        {"added inactive, then woken",
         true,
         [](Pitch& t) {
             // A frame passes while e is inactive and does not start it. Once woken it behaves
             // like a new one: it misses the fixed step and joins from Update on.
             t.Add(*t.scene, 'e', false, false);
             t.Frame();
             t.objects['e']->SetActive(true);
         },
         {"abcd", "abcde", "abcde"}},
        {"shown nothing after a shown frame", false, [](Pitch&) {}, {"acd", "acd", "acd"}},
        {"shown again",
         true,
         [](Pitch& t) {
             // The unshown frame runs without b, so showing again has to put b back in second
             // place.
             t.engine.Ctx().SetPresenting(false);
             t.Frame();
             t.engine.Ctx().SetPresenting(true);
         },
         {"abcd", "abcd", "abcd"}},
        {"an update disables a later one",
         true,
         [](Pitch& t) { t.hooked['a']->onUpdate = [&t] { t.objects['c']->SetActive(false); }; },
         {"abcd", "abd", "abd"}},
        {"an update disables a later one, shown nothing",
         false,
         [](Pitch& t) { t.hooked['a']->onUpdate = [&t] { t.objects['c']->SetActive(false); }; },
         {"acd", "ad", "ad"}},
        {"an update enables a later one",
         true,
         [](Pitch& t) {
             // c is off for a whole frame, then a wakes it. The pass is still at a, so c's turn is
             // ahead and it updates in the same frame: fixed "abd", update "abcd".
             t.objects['c']->SetActive(false);
             t.Frame();
             t.hooked['a']->onUpdate = [&t] { t.objects['c']->SetActive(true); };
         },
         {"abd", "abcd", "abcd"}},
        {"an update enables an earlier one: its update waits",
         true,
         [](Pitch& t) {
             // d runs last, so b's turn has already gone by when it is woken: it misses Update and
             // joins at LateUpdate, "acd" and then "abcd".
             t.objects['b']->SetActive(false);
             t.Frame();
             t.hooked['d']->onUpdate = [&t] { t.objects['b']->SetActive(true); };
         },
         {"acd", "acd", "abcd"}},
        {"an update disables a later one and enables it again",
         true,
         [](Pitch& t) {
             // Both changes happen before d's turn, so d must still update, and only once.
             t.hooked['b']->onUpdate = [&t] {
                 t.objects['d']->SetActive(false);
                 t.objects['d']->SetActive(true);
             };
         },
         {"abcd", "abcd", "abcd"}},
        {"an update disables itself",
         true,
         [](Pitch& t) { t.hooked['c']->onUpdate = [&t] { t.objects['c']->SetActive(false); }; },
         {"abcd", "abcd", "abd"}},
        {"an update wakes one never started: it starts next frame",
         true,
         [](Pitch& t) {
             // Unlike c in the earlier case, e has not been started, so waking it in mid-pass
             // brings it into none of this frame's hooks.
             t.Add(*t.scene, 'e', false, false);
             t.hooked['a']->onUpdate = [&t] { t.objects['e']->SetActive(true); };
         },
         {"abcd", "abcd", "abcd"}},
        {"an update adds one: it starts next frame",
         true,
         [](Pitch& t) { t.hooked['b']->onUpdate = [&t] { t.Add(*t.scene, 'e'); }; },
         {"abcd", "abcd", "abcd"}},
        {"an update destroys one: it goes at the end of the frame",
         true,
         [](Pitch& t) { t.hooked['a']->onUpdate = [&t] { t.objects['b']->Destroy(); }; },
         {"abcd", "abcd", "abcd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pitch pitch;
        c.before(pitch);
        // Set after `before`, so it decides the checked frame alone, whatever setting the frames
        // inside `before` ran with.
        pitch.engine.Ctx().SetPresenting(c.presenting);
        EXPECT_EQ(pitch.Frame(), c.expected);
    }
}

// The table checks one frame per change; this follows the same scene over several, so a list left
// stale by an earlier change would show up later.
TEST(HookList, WhatAnUpdateChangesHoldsForTheFramesAfter) {
    Pitch t;
    t.hooked['a']->onUpdate = [&t] {
        t.objects['c']->SetActive(false);
        t.objects['b']->Destroy();
    };
    // The disabled c drops out at once, while the destroyed b still gets Update and LateUpdate and
    // is gone from the next frame on.
    EXPECT_EQ(t.Frame(), (Reached{"abcd", "abd", "abd"}));
    EXPECT_EQ(t.Frame(), (Reached{"ad", "ad", "ad"}));
    t.objects['c']->SetActive(true);
    t.Add(*t.scene, 'e');
    // c was started long ago and gets all three hooks again; e is new and misses the fixed step,
    // hence "acd" against "acde".
    EXPECT_EQ(t.Frame(), (Reached{"acd", "acde", "acde"}));
    EXPECT_EQ(t.Frame(), (Reached{"acde", "acde", "acde"}));
}

// Update runs by class order (lowest first, ties as added) whatever order the components were
// added in; FixedUpdate and LateUpdate keep the order added.
TEST(HookList, UpdateRunsByClassOrderThenAsAdded) {
    const std::vector<Case> cases = {
        {"an early class added last updates first",
         true,
         [](Pitch& t) {
             // e and f share order -5 and keep the order added between them, the plain components
             // follow, and z with order 3 ends the pass: "efabcdz". The frame run here starts
             // them, so the checked one has their fixed step too.
             t.Add<EarlyHooked>(*t.scene, 'e');
             t.Add<LateHooked>(*t.scene, 'z');
             t.Add<EarlyHooked>(*t.scene, 'f');
             t.Frame();
         },
         {"abcdezf", "efabcdz", "abcdezf"}},
        {"shown nothing",
         false,
         [](Pitch& t) {
             // Added in the opposite order to their class order, so Update has to move both:
             // "eacdz" against "acdze" for the other hooks.
             t.Add<LateHooked>(*t.scene, 'z');
             t.Add<EarlyHooked>(*t.scene, 'e');
             t.Frame();
         },
         {"acdze", "eacdz", "acdze"}},
        {"added during an update: the pass goes on as it was, it runs first the frame after",
         true,
         [](Pitch& t) {
             // e belongs before b, whose Update adds it, so inserting it at once would shift the
             // running pass. The inner check sees that frame without e; in the next one e starts,
             // missing the fixed step but updating first.
             t.hooked['b']->onUpdate = [&t] { t.Add<EarlyHooked>(*t.scene, 'e'); };
             EXPECT_EQ(t.Frame(), (Reached{"abcd", "abcd", "abcd"}));
         },
         {"abcd", "eabcd", "abcde"}},
        {"an early one disabled and enabled again keeps its place",
         true,
         [](Pitch& t) {
             t.Add<EarlyHooked>(*t.scene, 'e');
             t.Frame();
             // A whole frame without e forces it out of the lists. On its return it goes to the
             // front for Update and to the end for the other two.
             t.objects['e']->SetActive(false);
             EXPECT_EQ(t.Frame(), (Reached{"abcd", "abcd", "abcd"}));
             t.objects['e']->SetActive(true);
         },
         {"abcde", "eabcd", "abcde"}},
        {"an update enables an early one: its update waits",
         true,
         [](Pitch& t) {
             t.Add<EarlyHooked>(*t.scene, 'e');
             t.Frame();
             t.objects['e']->SetActive(false);
             t.Frame();
             // With order -5, e's turn comes before c's, so it has passed by the time c wakes it;
             // only LateUpdate still reaches it.
             t.hooked['c']->onUpdate = [&t] { t.objects['e']->SetActive(true); };
         },
         {"abcd", "abcd", "abcde"}},
        {"an early one destroyed",
         true,
         [](Pitch& t) {
             t.Add<EarlyHooked>(*t.scene, 'e');
             t.Add<EarlyHooked>(*t.scene, 'f');
             t.Frame();
             // Of two components with the same order the first one goes, and f must still update
             // ahead of a.
             t.objects['e']->Destroy();
             t.Frame();
         },
         {"abcdf", "fabcd", "abcdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pitch pitch;
        c.before(pitch);
        pitch.engine.Ctx().SetPresenting(c.presenting);
        EXPECT_EQ(pitch.Frame(), c.expected);
    }
}

}  // namespace
