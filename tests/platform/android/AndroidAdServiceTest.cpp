/*
 * Drives the Android advertising service against a fake JNI that records calls into Java, then
 * plays the Java side by calling the exported native functions directly. A request or show passes
 * a numeric id to the bridge, the natives bring back that id with the service's handle, and the
 * answer waits until Deliver runs it on the main thread. The tests cover matching answers to ids,
 * dropping repeated or late ones, and turning Java exceptions into logged failures. Reference
 * counts and recorded JNI misuse are checked along the way.
 */
#include "platform/android/AndroidAdService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AdBridgeNatives.h"
#include "platform/android/FakeJni.h"
#include "platform/core/Log.h"

namespace {

using kl::AdError;
using kl::AdInfo;
using kl::AndroidAdService;
using kl::test::FakeHost;
using kl::test::FakeJni;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Written with slashes, the form JNI class lookup takes; the fake records its calls under the same
// form.
constexpr const char* kBridge = "com/brivo/kickline/AdBridge";

// Given a bare method name, this makes the key for Find and Throw. Given a name with its
// arguments, it makes the full text of a recorded call, as compared with Texts.
std::string Bridge(const std::string& method) {
    return std::string(kBridge) + "." + method;
}

/// The advertising library's side: answers come on a thread of their own, each with its own
/// JNI environment, as Java threads have.
void OnLibraryThread(const std::function<void(JNIEnv*, FakeJni&)>& answer) {
    std::thread thread([&] {
        // Made inside the thread, so the strings a test creates through it belong to the same
        // environment the native function receives.
        FakeJni jni;
        answer(jni.Env(), jni);
        // Checked here because the rig's own fake sees nothing of what the natives do with this
        // environment.
        EXPECT_EQ(jni.OpenStrings(), 0);
        EXPECT_THAT(jni.misuse, IsEmpty());
    });
    // Waiting here gives successive calls a definite order and keeps the references captured by
    // the answer valid while the thread runs.
    thread.join();
}

/// A phone with the advertising service, recording what reaches the game.
struct Rig {
    FakeJni jni;
    // The order of these members matters: the host uses jni, and the service uses host and log.
    // Destruction runs in reverse, so the service can still call detach on a working fake.
    FakeHost host{jni};
    kl::Log log{[](std::string_view) {}};
    // Empty until Make, so a test can script failures before the service looks up its bridge, and
    // can reset it to observe the destructor.
    std::optional<AndroidAdService> ads;
    std::vector<std::string> events;
    const std::thread::id mainThread = std::this_thread::get_id();

    void Make() {
        ads.emplace(host, &log);
        // The service passes its own handle as the number argument of the bridge's constructor.
        // With no bridge made, Find returns null and the handle stays 0.
        const auto* made = jni.Find("new " + std::string(kBridge));
        handle = made ? made->numberArgs.at(0) : 0;
    }
    /// Records an event, checking it runs on the main thread.
    void Saw(const std::string& event) {
        // A failed expectation does not stop the test, so the event is still recorded and the
        // order can be compared as well.
        EXPECT_EQ(std::this_thread::get_id(), mainThread) << event;
        events.push_back(event);
    }
    // The method must have been called already, since the result of Find is used unchecked. Find
    // gives the latest call, and numberArgs leaves out strings, so the id is at index 0 even
    // though the zone or response id comes before it in the call.
    long long LastId(const std::string& method) const {
        return jni.Find(Bridge(method))->numberArgs.at(0);
    }
    kl::AdShowCallbacks ShowCallbacks() {
        return {[this](const AdInfo& i) { Saw("opened " + i.zoneId); },
                [this](const AdInfo& i) { Saw("rewarded " + i.zoneId); },
                [this](const AdInfo& i) { Saw("closed " + i.zoneId); },
                [this](const AdError& e) { Saw("show error " + e.message); }};
    }
    kl::AdRequestCallbacks RequestCallbacks() {
        // Starts the show from inside the response callback, so the service must accept a new call
        // while Deliver is running.
        return {[this](const AdInfo& i) {
                    Saw("response " + i.responseId + " " + i.zoneId);
                    ads->ShowRewarded(i.responseId, ShowCallbacks());  // as the screens do
                },
                [this](const AdError& e) { Saw("request error " + e.message); }};
    }

    // What the Java side would hold and hand back with each answer; tests pass it to the native
    // functions unchanged.
    jlong handle = 0;
};

// Test bodies use the Rig's members directly, and each test gets a fresh one.
class AndroidAdServiceTest : public ::testing::Test, public Rig {};

TEST_F(AndroidAdServiceTest, BridgeIsMadeForTheActivityAndDetachedAtTheEnd) {
    Make();
    ASSERT_TRUE(ads->BridgeReady());
    const auto* made = jni.Find("new " + std::string(kBridge));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(jni.ClassOf(made->objectArgs.at(0)), "com/brivo/kickline/KicklineActivity");
    EXPECT_NE(handle, 0);
    // The bridge is kept across calls, which takes a global reference: a JNI local one belongs to
    // a single thread and native call. This one must be gone again after the reset below.
    EXPECT_EQ(jni.LiveGlobals(), 1);
    EXPECT_EQ(jni.LiveLocals(), 0);

    ads.reset();
    // Detach has to come while the global reference is still held, and it is the last call made
    // into Java.
    EXPECT_THAT(jni.Texts().back(), Bridge("detach()"));
    EXPECT_EQ(jni.LiveGlobals(), 0);
    EXPECT_EQ(jni.LiveLocals(), 0);
    EXPECT_THAT(jni.misuse, IsEmpty());
}

TEST_F(AndroidAdServiceTest, AnswersFromOtherThreadsArriveOnTheMainThreadInOrder) {
    Make();
    ads->Initialise(
        "key", [this](const std::string& n) { Saw("initialised " + n); },
        [this](const std::string& e) { Saw("init failed " + e); });
    EXPECT_EQ(jni.Texts().back(), Bridge("initialise(\"key\")"));
    ads->RequestRewarded("zone-a", RequestCallbacks());
    EXPECT_EQ(
        jni.Find(Bridge("requestRewarded"))->text,
        Bridge("requestRewarded(\"zone-a\", " + std::to_string(LastId("requestRewarded")) + ")"));
    const long long request = LastId("requestRewarded");

    OnLibraryThread([&](JNIEnv* env, FakeJni& t) {
        // JNI_TRUE selects the success callback, which receives the string as its name.
        Java_com_brivo_kickline_AdBridge_nativeInitialised(env, nullptr, handle, JNI_TRUE,
                                                           t.NewString("TapsellPlus"));
        Java_com_brivo_kickline_AdBridge_nativeResponse(
            env, nullptr, handle, request, t.NewString("resp-1"), t.NewString("zone-a"));
    });
    EXPECT_THAT(events, IsEmpty());  // nothing runs on the library's thread
    ads->Deliver();
    EXPECT_THAT(events, ElementsAre("initialised TapsellPlus", "response resp-1 zone-a"));
    EXPECT_EQ(jni.Texts().back(),
              Bridge("showRewarded(\"resp-1\", " + std::to_string(LastId("showRewarded")) + ")"));
    // This id exists only now: the show was started by the response callback during Deliver.
    const long long show = LastId("showRewarded");

    events.clear();
    // Each answer on a thread of its own, one after the other, as the library may send them.
    using Native = void (*)(JNIEnv*, jclass, jlong, jlong, jstring, jstring);
    // The five natives share one signature, so they can be looped over as pointers. Five answers
    // give three events: the second reward is dropped as a repeat and the third because the close
    // ended the show.
    for (const Native native :
         {&Java_com_brivo_kickline_AdBridge_nativeOpened,
          &Java_com_brivo_kickline_AdBridge_nativeRewarded,
          &Java_com_brivo_kickline_AdBridge_nativeRewarded,  // said twice: paid once
          &Java_com_brivo_kickline_AdBridge_nativeClosed,
          &Java_com_brivo_kickline_AdBridge_nativeRewarded}) {  // after the close: ignored
        OnLibraryThread([&](JNIEnv* env, FakeJni& t) {
            native(env, nullptr, handle, show, t.NewString("resp-1"), t.NewString("zone-a"));
        });
    }
    EXPECT_THAT(events, IsEmpty());
    ads->Deliver();
    EXPECT_THAT(events, ElementsAre("opened zone-a", "rewarded zone-a", "closed zone-a"));
    EXPECT_THAT(jni.misuse, IsEmpty());
    EXPECT_EQ(jni.LiveLocals(), 0);
}

TEST_F(AndroidAdServiceTest, EachOutstandingRequestGetsItsOwnAnswer) {
    Make();
    ads->RequestRewarded("zone-a", RequestCallbacks());
    const long long first = LastId("requestRewarded");
    ads->RequestRewarded("zone-b", RequestCallbacks());
    const long long second = LastId("requestRewarded");
    // Stops the test if the ids are equal, as the answers below could not then be told apart.
    ASSERT_NE(first, second);
    OnLibraryThread([&](JNIEnv* env, FakeJni& t) {
        // The later request is answered first. Events follow the order of the answers, not of the
        // requests, so the error comes before the response.
        Java_com_brivo_kickline_AdBridge_nativeRequestError(env, nullptr, handle, second,
                                                            t.NewString("no fill"));
        Java_com_brivo_kickline_AdBridge_nativeResponse(env, nullptr, handle, first,
                                                        t.NewString("r1"), t.NewString("zone-a"));
        // A second answer to the same request, and one to a request never made.
        Java_com_brivo_kickline_AdBridge_nativeResponse(env, nullptr, handle, first,
                                                        t.NewString("r9"), t.NewString("zone-a"));
        Java_com_brivo_kickline_AdBridge_nativeResponse(env, nullptr, handle, 999,
                                                        t.NewString("r0"), t.NewString("zone-x"));
    });
    ads->Deliver();
    // The response callback starts a show here too, but nothing answers it, so no show event
    // appears.
    EXPECT_THAT(events, ElementsAre("request error no fill", "response r1 zone-a"));
}

TEST_F(AndroidAdServiceTest, ShowErrorEndsTheShow) {
    Make();
    // No request came first: the response id goes straight to the bridge, and judging it is left
    // to the Java side, which answers with an error here.
    ads->ShowRewarded("resp-1", ShowCallbacks());
    const long long show = LastId("showRewarded");
    OnLibraryThread([&](JNIEnv* env, FakeJni& t) {
        Java_com_brivo_kickline_AdBridge_nativeShowError(env, nullptr, handle, show,
                                                         t.NewString("expired"));
        // The error has already ended this show, so a reward arriving afterwards must not pay out.
        Java_com_brivo_kickline_AdBridge_nativeRewarded(env, nullptr, handle, show,
                                                        t.NewString("resp-1"), t.NewString("z"));
    });
    ads->Deliver();
    EXPECT_THAT(events, ElementsAre("show error expired"));
}

TEST_F(AndroidAdServiceTest, HideBannerCallsTheBridge) {
    Make();
    ads->HideBanner();
    EXPECT_EQ(jni.Texts().back(), Bridge("hideBanner()"));
    EXPECT_EQ(jni.LiveLocals(), 0);
}

// --- a Java exception after a call: cleared, logged, reported failed ---

struct Thrown {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* method;  // the bridge method that throws
    // A plain function pointer, so the rows can use lambdas without captures; all they need comes
    // through the Rig.
    void (*operation)(Rig&);
    const char* reported;  // the failure callback's event
    friend void PrintTo(const Thrown& c, std::ostream* os) { *os << c.name; }
};

class AndroidAdServiceException : public ::testing::TestWithParam<Thrown> {};

TEST_P(AndroidAdServiceException, IsClearedLoggedAndReportedFailed) {
    const auto& c = GetParam();
    Rig t;
    // Scripted by method, so the bridge itself is still constructed normally and the exception
    // appears only at the operation under test.
    t.jni.Throw(Bridge(c.method), "java/lang/IllegalStateException", "not ready");
    t.Make();
    c.operation(t);
    EXPECT_FALSE(t.jni.ExceptionPending());
    EXPECT_THAT(t.jni.misuse, IsEmpty());
    EXPECT_EQ(t.jni.LiveLocals(), 0);
    ASSERT_FALSE(t.log.Lines().empty());
    // The exception is set up with slashes in its class name but logged with dots, the form Java's
    // own description uses.
    EXPECT_THAT(t.log.Lines().back(),
                HasSubstr(std::string(c.method) + ": java.lang.IllegalStateException: not ready"));
    EXPECT_THAT(t.events, IsEmpty());  // reported like any answer: at the next delivery
    t.ads->Deliver();
    // One failure gives one event. Asserting the size also guards the index below.
    ASSERT_EQ(t.events.size(), 1u);
    EXPECT_THAT(t.events[0], HasSubstr(c.reported));
    EXPECT_THAT(t.events[0], HasSubstr("not ready"));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, AndroidAdServiceException,
    ::testing::Values(
        Thrown{"Initialise", "initialise",
               [](Rig& t) {
                   t.ads->Initialise(
                       "key", [&t](const std::string& n) { t.Saw("initialised " + n); },
                       [&t](const std::string& e) { t.Saw("init failed " + e); });
               },
               "init failed"},
        Thrown{"Request", "requestRewarded",
               [](Rig& t) { t.ads->RequestRewarded("z", t.RequestCallbacks()); }, "request error"},
        Thrown{"Show", "showRewarded", [](Rig& t) { t.ads->ShowRewarded("r", t.ShowCallbacks()); },
               "show error"}),

    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AndroidAdServiceTest, HideBannerThatThrowsIsClearedAndLogged) {
    jni.Throw(Bridge("hideBanner"), "java/lang/IllegalStateException", "not ready");
    Make();
    ads->HideBanner();
    EXPECT_FALSE(jni.ExceptionPending());
    EXPECT_THAT(jni.misuse, IsEmpty());
    // Hiding a banner has no callback, so the log line is the only trace of the failure. It names
    // the operation, then the Java step, then the exception.
    EXPECT_EQ(log.Lines().back(),
              "android: hide banner failed at hideBanner: java.lang.IllegalStateException: not "
              "ready");
    EXPECT_EQ(jni.LiveLocals(), 0);
}

TEST_F(AndroidAdServiceTest, WithoutTheJavaClassEveryOperationFailsQuietly) {
    // Must come before Make, since the service looks for the class while it is being constructed.
    jni.MissingClass(kBridge);
    Make();
    EXPECT_FALSE(ads->BridgeReady());
    // A failed JNI class lookup leaves an exception pending, and few JNI calls are allowed until
    // it is cleared.
    EXPECT_FALSE(jni.ExceptionPending());
    ads->RequestRewarded("z", RequestCallbacks());
    ads->ShowRewarded("r", ShowCallbacks());
    ads->HideBanner();
    ads->Deliver();
    // With no Java method reached, the step is reported as bridge. Two events for three
    // operations, as hiding the banner has nobody to tell.
    EXPECT_THAT(events, ElementsAre("request error android: rewarded video request failed at "
                                    "bridge: no advertising bridge",
                                    "show error android: rewarded video show failed at bridge: "
                                    "no advertising bridge"));
    EXPECT_THAT(jni.misuse, IsEmpty());
    // Destruction must also cope with having no bridge to detach or release.
    ads.reset();
    EXPECT_EQ(jni.LiveLocals(), 0);
    EXPECT_EQ(jni.LiveGlobals(), 0);
}

}  // namespace
