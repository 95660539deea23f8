#include "platform/android/AndroidDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/FakeJni.h"
#include "platform/core/AssetFile.h"
#include "platform/core/AssetLister.h"
#include "platform/core/Log.h"

namespace {

using kl::AndroidDevice;
using kl::Reachability;
using kl::test::FakeHost;
using kl::test::FakeJni;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kStoreLink = "bazaar://details?id=com.brivo.kickline";
constexpr const char* kStorePackage = "com.farsitel.bazaar";

// The members are declared in the order they depend on each other: the host refers to jni, and the
// device to the host and the log. Destruction runs in reverse, so the device goes while everything
// it uses is still alive.
struct Phone {
    FakeJni jni;
    FakeHost host{jni};
    // The sink discards its text; tests read the lines the log itself keeps.
    kl::Log log{[](std::string_view) {}};
    AndroidDevice device{host, &log};

    // The store page tests share this answer, so it is set for every phone. Tests that open a web
    // address add ACTION_VIEW themselves.
    Phone() { jni.AnswerField("android/content/Intent.ACTION_EDIT", "android.intent.action.EDIT"); }

    /// Nothing left behind: no reference, no pending exception, no JNI misuse.
    void ExpectClean() const {
        // Java frees local references by itself only when a native method returns to it, so native
        // code that runs for long must release its own or they pile up.
        EXPECT_EQ(jni.LiveLocals(), 0);
        EXPECT_FALSE(jni.ExceptionPending());
        EXPECT_THAT(jni.misuse, IsEmpty());
    }
    // An empty log gives an empty string, so a missing line shows up as a failed match instead of
    // a call to back() on an empty list.
    std::string LastLog() const { return log.Lines().empty() ? "" : log.Lines().back(); }
};

TEST(AndroidDevice, ReportsAndroid) {
    Phone phone;
    EXPECT_EQ(phone.device.Platform(), kl::PlatformKind::Android);
}

TEST(AndroidDeviceStorePage, RatingIntentIsBuiltAndStartedInOrder) {
    Phone phone;
    EXPECT_TRUE(phone.device.OpenStorePage(kStoreLink, kStorePackage));

    auto& jni = phone.jni;
    // The whole sequence must match, with no call missing, extra or out of order. Object arguments
    // appear in these texts only by class, so the ids compared below are needed to tell one Intent
    // from another.
    EXPECT_THAT(
        jni.Texts(),
        ElementsAre("new android/content/Intent()", "get android/content/Intent.ACTION_EDIT",
                    "android/content/Intent.setAction(\"android.intent.action.EDIT\")",
                    "android/net/Uri.parse(\"bazaar://details?id=com.brivo.kickline\")",
                    "android/content/Intent.setData(android/net/Uri)",
                    "android/content/Intent.setPackage(\"com.farsitel.bazaar\")",
                    "android/app/Activity.startActivity(android/content/Intent)"));
    // One intent throughout: the one made is the one set up and the one started.
    const int intent = jni.Find("new android/content/Intent")->result;
    EXPECT_EQ(jni.Find("android/content/Intent.setAction")->target, intent);
    EXPECT_EQ(jni.Find("android/content/Intent.setData")->target, intent);
    // The same holds for the address: setData must receive the very Uri that parse returned.
    EXPECT_EQ(jni.Find("android/content/Intent.setData")->objectArgs[0],
              jni.Find("android/net/Uri.parse")->result);
    EXPECT_EQ(jni.Find("android/content/Intent.setPackage")->target, intent);
    const auto* start = jni.Find("android/app/Activity.startActivity");
    EXPECT_EQ(start->objectArgs[0], intent);
    // The call is recorded under android/app/Activity, where startActivity is declared, while the
    // object it is made on is the game's own activity.
    EXPECT_EQ(jni.ClassOf(start->target), "com/brivo/kickline/KicklineActivity");
    phone.ExpectClean();
}

// The script is a plain function pointer, so the lambdas in the table cannot capture anything.
// They receive the phone as an argument because each test creates its own.
struct StoreFailure {
    const char* name;
    void (*script)(Phone&);
    const char* logged;        // in the log line
    const char* lastCallSeen;  // the call the operation stopped after ("" for none)
    // Lets gtest print a case by its name instead of its raw bytes. As a friend defined inside the
    // struct it is found through the argument's type.
    friend void PrintTo(const StoreFailure& c, std::ostream* os) { *os << c.name; }
};

class AndroidDeviceStorePageFailure : public ::testing::TestWithParam<StoreFailure> {};

TEST_P(AndroidDeviceStorePageFailure, IsClearedLoggedAndReportedFailed) {
    const auto& c = GetParam();
    Phone phone;
    c.script(phone);
    EXPECT_FALSE(phone.device.OpenStorePage(kStoreLink, kStorePackage));
    EXPECT_THAT(phone.LastLog(), HasSubstr("store page failed"));
    EXPECT_THAT(phone.LastLog(), HasSubstr(c.logged));
    // The last call into Java, leaving out the exception's own description.
    std::string last;
    // Describing an exception calls toString() in Java, and that call is recorded after the one
    // that failed. Skipping it leaves setPackage as the last call in SetPackageThrows, for
    // example. With nothing recorded, last stays empty, as two of the cases expect.
    for (const auto& text : phone.jni.Texts())
        if (text.find(".toString()") == std::string::npos) last = text;
    EXPECT_EQ(last, c.lastCallSeen);
    phone.ExpectClean();
}

// Each row breaks a different step, and the last call seen proves that nothing further was tried.
// NoActivity still gets as far as setPackage, so the activity is needed only once the intent is
// complete. The logged class names use dots where the scripts use slashes.
INSTANTIATE_TEST_SUITE_P(
    Steps, AndroidDeviceStorePageFailure,
    ::testing::Values(StoreFailure{"StoreClientMissing",
                                   [](Phone& p) {
                                       p.jni.Throw("android/app/Activity.startActivity",
                                                   "android/content/ActivityNotFoundException",
                                                   "No Activity found to handle Intent");
                                   },
                                   "android.content.ActivityNotFoundException: No Activity found",
                                   "android/app/Activity.startActivity(android/content/Intent)"},
                      StoreFailure{"SetPackageThrows",
                                   [](Phone& p) {
                                       p.jni.Throw("android/content/Intent.setPackage",
                                                   "java/lang/IllegalStateException", "odd");
                                   },
                                   "setPackage: java.lang.IllegalStateException: odd",
                                   "android/content/Intent.setPackage(\"com.farsitel.bazaar\")"},
                      StoreFailure{"NoIntentClass",
                                   [](Phone& p) { p.jni.MissingClass("android/content/Intent"); },
                                   "android/content/Intent: java.lang.NoClassDefFoundError", ""},
                      StoreFailure{"NoActivity", [](Phone& p) { p.host.noActivity = true; },
                                   "no activity",
                                   "android/content/Intent.setPackage(\"com.farsitel.bazaar\")"},
                      StoreFailure{"NoJavaEnvironment", [](Phone& p) { p.host.noEnv = true; },
                                   "no Java environment", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Either value being empty is enough to refuse, and the refusal comes before any call into Java.
TEST(AndroidDeviceStorePage, WithoutSettingsNothingIsAsked) {
    Phone phone;
    EXPECT_FALSE(phone.device.OpenStorePage("", kStorePackage));
    EXPECT_FALSE(phone.device.OpenStorePage(kStoreLink, ""));
    EXPECT_THAT(phone.jni.calls, IsEmpty());
}

TEST(AndroidDeviceOpenUrl, DeveloperPageGoesThroughAViewIntent) {
    Phone phone;
    phone.jni.AnswerField("android/content/Intent.ACTION_VIEW", "android.intent.action.VIEW");
    EXPECT_TRUE(phone.device.OpenUrl("https://cafebazaar.ir/developer/brivo"));
    auto& jni = phone.jni;
    // Here the action and the address go into the Intent's constructor, so both must be fetched
    // before it is made; the store page instead starts from an empty Intent and fills it in. No
    // package is set, which leaves the choice of viewer to Android.
    EXPECT_THAT(jni.Texts(),
                ElementsAre("get android/content/Intent.ACTION_VIEW",
                            "android/net/Uri.parse(\"https://cafebazaar.ir/developer/brivo\")",
                            "new android/content/Intent(\"android.intent.action.VIEW\", "
                            "android/net/Uri)",
                            "android/app/Activity.startActivity(android/content/Intent)"));
    EXPECT_EQ(jni.Find("android/app/Activity.startActivity")->objectArgs[0],
              jni.Find("new android/content/Intent")->result);
    phone.ExpectClean();
}

TEST(AndroidDeviceOpenUrl, OnlyWebAddressesAreOpened) {
    Phone phone;
    // Each of the four addresses, the empty one included, is turned down before Java is reached
    // and leaves one log line, hence the count of 4 below.
    for (const char* url : {"javascript:alert(1)", "file:///data/x", "intent://x", ""})
        EXPECT_FALSE(phone.device.OpenUrl(url)) << url;
    EXPECT_THAT(phone.jni.calls, IsEmpty());
    EXPECT_EQ(phone.log.Lines().size(), 4u);
}

// No viewer for web addresses on the phone: the failure is logged and reported to the caller.
TEST(AndroidDeviceOpenUrl, NoViewerIsReportedAndLogged) {
    Phone phone;
    phone.jni.AnswerField("android/content/Intent.ACTION_VIEW", "android.intent.action.VIEW");
    phone.jni.Throw("android/app/Activity.startActivity",
                    "android/content/ActivityNotFoundException", "No Activity found");
    EXPECT_FALSE(phone.device.OpenUrl("https://cafebazaar.ir/developer/brivo"));
    // This must stop the test on failure, because the next check reads the first line.
    ASSERT_EQ(phone.log.Lines().size(), 1u);
    EXPECT_NE(phone.log.Lines()[0].find("ActivityNotFoundException: No Activity found"),
              std::string::npos)
        << phone.log.Lines()[0];
    phone.ExpectClean();
}

TEST(AndroidDevice, ScreenIsKeptOnThroughTheActivityWhenTheWishChanges) {
    Phone phone;
    // Five wishes lead to three calls: the first true, the change to false and the change back to
    // true. The two repeats are skipped. The recorded arguments show true as 1 and false as 0.
    for (const bool on : {true, true, false, false, true})
        phone.device.KeepScreenOn(on);
    EXPECT_THAT(phone.jni.Texts(),
                ElementsAre("com/brivo/kickline/KicklineActivity.keepScreenOn(1)",
                            "com/brivo/kickline/KicklineActivity.keepScreenOn(0)",
                            "com/brivo/kickline/KicklineActivity.keepScreenOn(1)"));
    phone.ExpectClean();
}

// A wish that failed must not be remembered as fulfilled. If it were, the second call would be
// skipped as a repeat and only one line would be logged, not two.
TEST(AndroidDevice, ScreenWishIsAskedAgainAfterAFailure) {
    Phone phone;
    phone.jni.Throw("com/brivo/kickline/KicklineActivity.keepScreenOn",
                    "java/lang/IllegalStateException", "no window");
    phone.device.KeepScreenOn(true);
    phone.device.KeepScreenOn(true);
    EXPECT_EQ(phone.log.Lines().size(), 2u);
    phone.ExpectClean();
}

TEST(AndroidDevice, ListsTheApksAssetsThroughTheAssetManager) {
    Phone phone;
    // The names are answered out of order on purpose to the check below, which expects them
    // sorted.
    phone.jni.AnswerStrings("android/content/res/AssetManager.list", {"font.ttf", "a.png"});
    EXPECT_EQ(phone.device.List("Languages/Assets/FA"),
              (std::vector<std::string>{"a.png", "font.ttf"}));
    EXPECT_EQ(phone.jni.Texts().back(),
              "android/content/res/AssetManager.list(\"Languages/Assets/FA\")");
    phone.ExpectClean();

    // Scripted after the successful answer, this makes the same method fail on the same phone.
    phone.jni.Throw("android/content/res/AssetManager.list", "java/io/IOException", "closed");
    // A failed listing comes back empty, just as an empty folder would, so only the log tells the
    // two apart.
    EXPECT_THAT(phone.device.List("x"), IsEmpty());
    EXPECT_THAT(phone.LastLog(), HasSubstr("list assets x failed at list"));
    phone.ExpectClean();
}

TEST(AndroidDevice, ThePhonesDeviceListsAssetsForTheWholeGame) {
    FakeJni jni;
    jni.AnswerStrings("android/content/res/AssetManager.list", {"font.ttf"});
    {
        // This device owns its host and has no log. The inner block ends its life while jni is
        // still there, so what it leaves behind can be checked afterwards.
        AndroidDevice device(std::make_unique<FakeHost>(jni), nullptr);
        // The device is not passed in here: the game's asset code has to reach it through the
        // current AssetLister.
        EXPECT_EQ(kl::AssetFile::List("Languages/Assets/EN"),
                  (std::vector<std::string>{"font.ttf"}));
    }
    EXPECT_EQ(kl::AssetLister::m_Current.Get(), nullptr) << "withdrawn with the device";
    EXPECT_EQ(jni.LiveLocals(), 0);
}

// --- internet reachability ---

constexpr const char* kManager = "android/net/ConnectivityManager";
// Joined with a method name, such as ".hasTransport", this forms the name under which the fake's
// answer is scripted.
constexpr const char* kCapabilities = "android/net/NetworkCapabilities";

struct NetworkCase {
    const char* name;
    void (*script)(Phone&);
    Reachability expected;
    friend void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }
};

class AndroidDeviceReachability : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(AndroidDeviceReachability, FollowsTheActiveNetwork) {
    const auto& c = GetParam();
    Phone phone;
    // The service is answered before the case's script runs, so that a script can replace the
    // answer, as NoConnectivityService does.
    phone.jni.AnswerObject("android/content/Context.getSystemService", kManager);
    c.script(phone);
    EXPECT_EQ(phone.device.InternetReachability(), c.expected);
    phone.ExpectClean();
    // Only the device's state is read: the service asked for is the connectivity service.
    if (const auto* ask = phone.jni.Find("android/content/Context.getSystemService")) {
        // Find gives null when the service was never asked for, so the name is checked only if the
        // call took place.
        EXPECT_EQ(ask->text, "android/content/Context.getSystemService(\"connectivity\")");
    }
}

// Scripts a working connection. The transport is Android's own number: 0 for cellular, 1 for Wi-Fi
// and 3 for Ethernet. Both answers are needed for a reachable result, as ConnectedWithoutInternet
// shows by setting only the transport.
void Online(Phone& p, int transport) {
    p.jni.AnswerTrue(std::string(kCapabilities) + ".hasCapability",
                     AndroidDevice::kCapabilityInternet);
    p.jni.AnswerTrue(std::string(kCapabilities) + ".hasTransport", transport);
}

INSTANTIATE_TEST_SUITE_P(
    States, AndroidDeviceReachability,
    ::testing::Values(
        NetworkCase{"CarrierData", [](Phone& p) { Online(p, 0); },
                    Reachability::CarrierDataNetwork},
        NetworkCase{"Wifi", [](Phone& p) { Online(p, 1); }, Reachability::LocalAreaNetwork},
        NetworkCase{"Ethernet", [](Phone& p) { Online(p, 3); }, Reachability::LocalAreaNetwork},
        NetworkCase{
            "ConnectedWithoutInternet",
            [](Phone& p) { p.jni.AnswerTrue(std::string(kCapabilities) + ".hasTransport", 1); },
            Reachability::NotReachable},
        NetworkCase{"NoActiveNetwork",
                    [](Phone& p) {
                        // The connection is made fully working first, so that NotReachable can
                        // only come from the one answer replaced next. The other cases that begin
                        // with Online rely on the same order.
                        Online(p, 1);
                        p.jni.AnswerObject(std::string(kManager) + ".getActiveNetwork", "");
                    },
                    Reachability::NotReachable},
        NetworkCase{"NoCapabilities",
                    [](Phone& p) {
                        Online(p, 1);
                        p.jni.AnswerObject(std::string(kManager) + ".getNetworkCapabilities", "");
                    },
                    Reachability::NotReachable},
        NetworkCase{
            "NoConnectivityService",
            [](Phone& p) { p.jni.AnswerObject("android/content/Context.getSystemService", ""); },
            Reachability::NotReachable},
        NetworkCase{"PermissionMissing",
                    [](Phone& p) {
                        Online(p, 1);
                        // A missing permission reaches native code as a Java exception, which must
                        // end as NotReachable with nothing left pending.
                        p.jni.Throw(std::string(kManager) + ".getActiveNetwork",
                                    "java/lang/SecurityException", "ACCESS_NETWORK_STATE");
                    },
                    Reachability::NotReachable},
        NetworkCase{"NoActivity",
                    [](Phone& p) {
                        Online(p, 1);
                        p.host.noActivity = true;
                    },
                    Reachability::NotReachable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AndroidDeviceReachability, AJavaFailureIsLogged) {
    Phone phone;
    phone.jni.Throw(std::string(kManager) + ".getActiveNetwork", "java/lang/SecurityException",
                    "ACCESS_NETWORK_STATE");
    EXPECT_EQ(phone.device.InternetReachability(), Reachability::NotReachable);
    // The whole line is compared, which fixes its form: the operation, the method it failed at,
    // then the exception's class and message.
    EXPECT_EQ(phone.LastLog(),
              "android: internet reachability failed at getActiveNetwork: "
              "java.lang.SecurityException: ACCESS_NETWORK_STATE");
}

}  // namespace
