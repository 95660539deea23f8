/*
 * Drives the fade, splash, loading and other presentation components one frame at a time on test
 * services, then checks their state, their draw commands or the scene that is active afterwards.
 * The tests choose the frame length themselves, so a time limit can be checked to within one
 * frame. Several components do their first work in the first frame after they are added, so many
 * tests run a single frame before they act. Drawing is checked without a window: the component
 * draws into a Gui of known size and the test reads the collected commands. The splash and loading
 * fixtures own an engine and keep a pointer that the scene's builder fills in on loading.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/device/TestDevice.h"
#include "platform/input/Input.h"
#include "platform/render/Gui.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "presentation/CanvasSizeFix.h"
#include "presentation/FadeSystem.h"
#include "presentation/GlobalContent.h"
#include "presentation/InvisibaleAtStart.h"
#include "presentation/InvisibleAtStart.h"
#include "presentation/LoadingScreen.h"
#include "presentation/MotionFixture.h"
#include "presentation/ProgressBar.h"
#include "presentation/SplashAnimationBase.h"
#include "presentation/SplashControl.h"
#include "presentation/SplashScreenControl.h"

namespace {

using kl::test::MotionFixture;

// GoogleTest builds a new fixture for each test, so objects left in the scene by one test cannot
// reach the next.
class StartUpTest : public ::testing::Test, public MotionFixture {};

// The argument of StartFadeIn is alpha lost per second: from 1 at 0.5 a second the fade takes 1 /
// 0.5 = 2 seconds. The end can only be seen on a frame boundary, hence the tolerance of one frame,
// with a little added for rounding.
TEST_F(StartUpTest, FadeClearsFromBlackInTwoSecondsAtEitherRate) {
    for (const double dt : {1.0 / 30.0, 1.0 / 144.0}) {
        auto& fade = S().CreateObject("Fade").AddComponent<FadeSystem>();
        EXPECT_EQ(FadeSystem::CurrentFadeSystem.Get(), &fade) << "the newest fade is current";
        Frames(1, dt);
        const double start = Now();
        fade.StartFadeIn(0.5f);
        EXPECT_EQ(fade.alpha, 1.0f);
        const int frames = FramesUntil([&] { return fade.state == 0; }, dt);
        EXPECT_NEAR(Now() - start, 2.0, dt + 1e-6) << "dt " << dt << ", " << frames;
        // The used fade is removed, and a frame run, before the next rate adds its own.
        fade.GetObject().Destroy();
        Frames(1, dt);
    }
}

TEST_F(StartUpTest, ALongFrameThatTakesTheFadeBelowZeroEndsItThen) {
    auto& fade = S().CreateObject("Fade").AddComponent<FadeSystem>();
    Frames(1, 0.1);
    fade.StartFadeIn(0.5f);
    Frames(6, 0.3);  // alpha 1 − 6 × 0.15 = 0.1
    EXPECT_EQ(fade.state, 1);
    EXPECT_NEAR(fade.alpha, 0.1f, 1e-5f);
    // This frame would take alpha from 0.1 to 0.1 − 0.15 = −0.05, and the state must drop to 0 in
    // this same frame, not one later.
    Frames(1, 0.3);
    EXPECT_EQ(fade.state, 0);
    fade.StartFadeIn(2.0f);
    EXPECT_EQ(fade.alpha, 1.0f) << "a new fade starts again from full black";
    EXPECT_EQ(fade.state, 1);
}

TEST_F(StartUpTest, FadeDrawsBlackOverTheSplashOnlyWhileFading) {
    auto& fade = S().CreateObject("Fade").AddComponent<FadeSystem>();
    auto& splash = S().CreateObject("Splash").AddComponent<SplashControl>();
    splash.Screens = {"splash_1", "splash_2"};
    kl::Gui gui;
    gui.BeginFrame({1280.0f, 720.0f});
    fade.Draw(gui);
    EXPECT_TRUE(gui.Commands().empty()) << "idle draws nothing";
    fade.StartFadeIn(0.5f);
    fade.alpha = 0.4f;
    splash.Draw(gui);
    fade.Draw(gui);
    const auto order = gui.DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->texture, "splash_1") << "the picture goes under";
    EXPECT_EQ(order[1]->texture, fade.Image) << "the fade on top";
    EXPECT_EQ(order[1]->tint, (kl::Color{0.0f, 0.0f, 0.0f, 0.4f}));
    EXPECT_EQ(order[1]->box, (kl::Rect{0.0f, 0.0f, 1280.0f, 720.0f}));
}

// The window is the part of the picture that is shown, as fractions of it. A 1280 × 720 screen
// shows all of it, so the picture counts as 16:9. At 1024 × 768 the width share is (4/3) / (16/9)
// = 0.75, which leaves 0.125 cut from either side. At 2400 × 1080 the height share is (1080 ×
// 16/9) / 2400 = 0.8, which leaves 0.1 above and below.
TEST(SplashWindow, ShowsThePicturesMiddleUndistortedOnEveryShape) {
    struct Case {
        kl::Vec2 screen;
        kl::Rect uv;
    };
    for (const Case c : {Case{{1280.0f, 720.0f}, {0.0f, 0.0f, 1.0f, 1.0f}},
                         Case{{1024.0f, 768.0f}, {0.125f, 0.0f, 0.75f, 1.0f}},
                         Case{{2400.0f, 1080.0f}, {0.0f, 0.1f, 1.0f, 0.8f}}}) {
        const kl::Rect uv = SplashControl::CoverWindow(c.screen);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f) << c.screen.x;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f) << c.screen.x;
        EXPECT_NEAR(uv.width, c.uv.width, 1e-5f) << c.screen.x;
        EXPECT_NEAR(uv.height, c.uv.height, 1e-5f) << c.screen.x;
    }
}

/// The start scene as the game builds it, with an empty main menu to go to.
class SplashTest : public ::testing::Test {
protected:
    // Both scenes must be registered before a test loads Splash, since the splash goes on to
    // MainMenu by itself. The builder sets the splash pointer again on a second load, so a test
    // can replay the start in one engine.
    SplashTest() {
        engine.Scenes().Register("MainMenu", [](kl::Scene&) {});
        engine.Scenes().Register("Splash", [this](kl::Scene& s) {
            s.CreateObject("Fade").AddComponent<FadeSystem>();
            splash = &s.CreateObject("Splash").AddComponent<SplashControl>();
            splash->Screens = {"splash_1", "splash_2"};
        });
        // The pump turns the two flags into input. tapKey is a level: the key stays down until the
        // test clears the flag and runs another frame. tapGlass is used up by the exchange, so one
        // setting gives exactly one touch, pressed and released inside a single pump call.
        engine.SetEventPump([this](kl::Input& in) {
            if (tapKey) in.SetKey(SDLK_SPACE, true);
            if (!tapKey) in.SetKey(SDLK_SPACE, false);
            if (std::exchange(tapGlass, false)) {
                in.TouchDown(2, {50.0f, 50.0f});
                in.TouchUp(2);
            }
        });
    }
    std::string Scene() { return engine.ActiveScene()->Name(); }
    double Now() { return engine.Ctx().time().time; }

    kl::Engine engine{kl::Services::ForTests()};
    // Null until the Splash builder has run. The component belongs to that scene, so the tests
    // stop using the pointer once MainMenu is active and copy StartTime beforehand.
    SplashControl* splash = nullptr;
    bool tapKey = false;
    bool tapGlass = false;  // a finger that lands and lifts before the next frame
};

// A quarter second is exact in binary, so times can be compared with EXPECT_EQ. The switch needs
// more than four seconds: nothing happens at start + 4.0 and picture 1 comes at start + 4.25. Its
// own four seconds count from there and end at start + 8.25, again without a switch, so MainMenu
// follows at start + 8.5.
TEST_F(SplashTest, EachPictureStaysFourSecondsThenTheMainMenuFollows) {
    engine.Scenes().LoadNow("Splash");
    engine.Frame(0.25);  // starts: picture 0 from now
    const double start = splash->StartTime;
    EXPECT_EQ(start, Now());
    while (Now() < start + 4.0)
        engine.Frame(0.25);
    EXPECT_EQ(Now(), start + 4.0);
    EXPECT_EQ(splash->ScreenNum, 0) << "exactly four seconds does not switch yet";
    engine.Frame(0.25);
    EXPECT_EQ(splash->ScreenNum, 1) << "the first frame after does";
    EXPECT_EQ(FadeSystem::CurrentFadeSystem.Get()->state, 1) << "the new picture fades in";
    while (Now() < start + 8.25)
        engine.Frame(0.25);
    EXPECT_EQ(Scene(), "Splash");
    engine.Frame(0.25);
    EXPECT_EQ(Scene(), "MainMenu") << "about eight seconds in all";
}

// The seen mark is stored in the first frame, yet this run's first picture still can't be skipped:
// writing the mark must not change the rule for the run that writes it. Steps of 0.1 are not exact
// in binary, so times are compared by greater and less here.
TEST_F(SplashTest, TheFirstRunShowsItsFirstPictureWholeThenAKeySkips) {
    engine.Scenes().LoadNow("Splash");
    engine.Frame(0.1);
    EXPECT_FALSE(splash->Skippable()) << "the first picture is shown whole";
    EXPECT_EQ(engine.Ctx().store().GetInt(SplashControl::kSeenKey), 1) << "saved at once";
    // The key goes down for one frame and up in the next. Without the release, the later press
    // would not be a new one.
    tapKey = true;
    engine.Frame(0.1);
    tapKey = false;
    engine.Frame(0.1);
    EXPECT_EQ(Scene(), "Splash");
    const double start = splash->StartTime;
    while (splash->ScreenNum == 0)
        engine.Frame(0.1);
    EXPECT_GT(Now(), start + SplashControl::kShowSeconds);
    EXPECT_TRUE(splash->Skippable()) << "the second picture may be skipped";
    engine.Frame(0.1);
    EXPECT_EQ(Scene(), "Splash") << "nothing pressed, nothing skipped";
    tapKey = true;
    engine.Frame(0.1);
    tapKey = false;
    EXPECT_EQ(Scene(), "MainMenu") << "well before the eight seconds";
    EXPECT_LT(Now(), start + 2 * SplashControl::kShowSeconds);
}

// Writing the seen mark before the scene loads makes this a later run, so even the first picture
// can be skipped. The touch is already over when the frame looks at it, so a check for fingers
// still on the glass would miss it.
TEST_F(SplashTest, ALaterRunIsSkippedByAFingerThatLandsAndLiftsWithinOneFrame) {
    engine.Ctx().store().SetInt(SplashControl::kSeenKey, 1);
    engine.Scenes().LoadNow("Splash");
    engine.Frame(0.1);
    tapGlass = true;
    engine.Frame(0.1);
    EXPECT_EQ(Scene(), "MainMenu");
}

// Loading Splash twice in one engine stands for two runs, because the store keeps the seen mark
// between the loads. The key is released for a frame before the second load, so the first run's
// press can't count in the second.
TEST_F(SplashTest, AKeyOnTheFirstRunsFirstPictureSkipsNothingALaterRunsSkips) {
    engine.Scenes().LoadNow("Splash");
    engine.Frame(0.1);
    tapKey = true;
    engine.Frame(0.1);
    tapKey = false;
    engine.Frame(0.1);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_EQ(engine.Ctx().store().GetInt(SplashControl::kSeenKey), 1);

    engine.Scenes().LoadNow("Splash");  // the next run
    engine.Frame(0.1);
    EXPECT_TRUE(splash->Skippable());
    engine.Frame(0.1);
    EXPECT_EQ(Scene(), "Splash") << "nothing pressed, nothing skipped";
    tapKey = true;
    engine.Frame(0.1);
    EXPECT_EQ(Scene(), "MainMenu");
}

/// The loading scene over a "Gameplay" scene that takes `loadSeconds` to prepare.
class LoadingTest : public ::testing::Test {
protected:
    // The step is the share loaded per frame. For one second that is four frames of 0.9 / 4 =
    // 0.225, for eight seconds 32 frames of 0.028125. The added 1e-6 keeps rounding from leaving
    // the sum just short of 0.9, which would cost another frame. loadSeconds must be above zero.
    // No frame is run here, so a test can still set the component's pictures before it starts.
    void Run(double loadSeconds) {
        engine.Scenes().Register("Gameplay", [](kl::Scene&) {});
        engine.Scenes().Register("Loading", [this](kl::Scene& s) {
            loading = &s.CreateObject("Loading").AddComponent<LoadingScreen>();
        });
        // Frames of a quarter second; the load reaches its hold point after `loadSeconds`.
        engine.Scenes().SetAsyncStep(static_cast<float>(0.9 / (loadSeconds / 0.25)) + 1e-6f);
        engine.Scenes().LoadNow("Loading");
    }
    std::string Scene() { return engine.ActiveScene()->Name(); }
    double Now() { return engine.Ctx().time().time; }

    kl::Engine engine{kl::Services::ForTests()};
    LoadingScreen* loading = nullptr;
};

// The load is ready after about a second, but the scene still stays through start + 5.0 and
// changes one frame later, so the limit has to be passed and not just reached. Progress rests at
// 0.9 while it waits.
TEST_F(LoadingTest, AQuickLoadIsStillHeldForFiveSeconds) {
    Run(1.0);
    engine.Frame(0.25);
    const double start = loading->StartTime;
    while (Now() < start + 5.0) {
        engine.Frame(0.25);
        ASSERT_EQ(Scene(), "Loading") << "at " << Now() - start;
    }
    EXPECT_NEAR(loading->Loading, 0.9f, 1e-5f) << "loaded long ago, waiting";
    engine.Frame(0.25);
    EXPECT_EQ(Scene(), "Gameplay");
}

TEST_F(LoadingTest, ASlowLoadGoesOnAsSoonAsItHasLoaded) {
    Run(8.0);
    engine.Frame(0.25);
    const double start = loading->StartTime;
    // The 20 second limit ends the loop if the scene never changes, so a stuck load fails the
    // check below instead of hanging the test.
    while (Scene() == "Loading" && Now() < start + 20.0)
        engine.Frame(0.25);
    EXPECT_NEAR(Now() - start, 8.0, 0.25 + 1e-6);
}

// The picture is picked at random, so only its range is checked. Loading is overwritten after the
// frame to make the bar's length predictable: half of a 400 wide bar is 200. The boxes scale with
// the screen: 550 is 55% of the width 1000, and 450 is 90% of the height 500.
TEST_F(LoadingTest, PicksOneOfFourPicturesAndDrawsItsBarBelow) {
    Run(1.0);
    loading->Images = {"a", "b", "c", "d"};
    loading->Back = "back";
    loading->ControlHint = "hint";
    engine.Frame(0.25);
    EXPECT_GE(loading->ImageNum, 0);
    EXPECT_LE(loading->ImageNum, 3);
    loading->Loading = 0.5f;
    kl::Gui gui;
    gui.BeginFrame({1000.0f, 500.0f});
    loading->Draw(gui);
    const auto& c = gui.Commands();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].box, (kl::Rect{0.0f, 0.0f, 1000.0f, 500.0f}));
    EXPECT_EQ(c[1].box, (kl::Rect{0.0f, 0.0f, 550.0f, 500.0f}));
    EXPECT_EQ(c[2].box, (kl::Rect{550.0f, 25.0f, 400.0f, 450.0f}));
    EXPECT_EQ(c[3].tint, (kl::Color{0.0f, 0.0f, 0.0f, 1.0f})) << "the empty bar is black";
    EXPECT_EQ(c[4].box.width, 200.0f) << "half loaded, half filled";
    EXPECT_EQ(c[4].tint, kl::Color{});
}

// TempAmount closes in on Amount by a share of what is left, so after one second 1 − e^−3, about
// 0.95, of the step is covered. From 0.5 towards 1 that gives about 0.975. The frame count is
// rounded, not cut, so that 1 / dt landing just under 30 or 144 doesn't lose a frame.
TEST_F(StartUpTest, ProgressBarCoversNinetyFivePercentOfAStepInOneSecondAtEitherRate) {
    for (const double dt : {1.0 / 30.0, 1.0 / 144.0}) {
        auto& bar = S().CreateObject("Bar").AddComponent<ProgressBar>();
        Frames(1, dt);
        EXPECT_EQ(bar.TempAmount, 0.5f);
        bar.Amount = 1.0f;
        Frames(static_cast<int>(std::lround(1.0 / dt)), dt);
        const float covered = (bar.TempAmount - 0.5f) / 0.5f;
        EXPECT_NEAR(covered, 1.0f - std::exp(-3.0f), 0.01f) << "dt " << dt;
        bar.GetObject().Destroy();
    }
}

// Position and scale are fractions of the screen, with the position at the bar's middle: the width
// is 0.1 × 1000 = 100 and x is 500 − 50 = 450; the height is 0.8 × 500 = 400 and y is 250 − 200 =
// 50. A quarter fill is 100 high and starts at 50 + 400 − 100 = 350. Screen y grows downwards
// while the picture's v grows upwards, so the lowest quarter has v from 0 to 0.25.
TEST_F(StartUpTest, VerticalBarFillsFromTheBottomWithTheBottomOfItsPicture) {
    kl::Object& o = S().CreateObject("Bar");
    o.SetLocalPosition({0.5f, 0.5f, 0.0f});
    o.SetLocalScale({0.1f, 0.8f, 1.0f});
    auto& bar = o.AddComponent<ProgressBar>();
    bar.Vertical = true;
    bar.TempAmount = 0.25f;
    bar.EndColor = {1.0f, 0.0f, 0.0f, 1.0f};
    kl::Gui gui;
    gui.BeginFrame({1000.0f, 500.0f});
    bar.Draw(gui);
    const auto& c = gui.Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[0].box.x, 450.0f, 1e-3f);
    EXPECT_NEAR(c[0].box.width, 100.0f, 1e-3f);
    EXPECT_NEAR(c[0].box.y, 50.0f, 1e-3f);
    EXPECT_NEAR(c[0].box.height, 400.0f, 1e-3f);
    EXPECT_NEAR(c[1].box.y, 350.0f, 1e-3f) << "the lowest quarter of the box";
    EXPECT_NEAR(c[1].box.height, 100.0f, 1e-3f);
    EXPECT_EQ(c[1].uv, (kl::Rect{0.0f, 0.0f, 1.0f, 0.25f})) << "the lowest quarter of Bar1";
    EXPECT_EQ(c[1].tint, bar.EndColor);
    EXPECT_EQ(c[1].depth, ProgressBar::kDepth);
}

/// A renderer that only reports a screen size.
class SizedRenderer : public kl::Renderer {
public:
    explicit SizedRenderer(kl::Vec2 size) : m_Size(size) {}
    void DrawFrame(kl::Scene&) override {}
    kl::Vec2 ScreenSize() const override { return m_Size; }
    bool Screenshot(const std::filesystem::path&) override { return false; }

private:
    kl::Vec2 m_Size;
};

// The width follows the screen's shape: 900 × 1920 / 1080 = 1600, and 900 × 2400 / 1080 = 2000.
// The renderer has to be in the services before they are moved into the fixture. The RectTransform
// is added first because its size is expected as soon as CanvasSizeFix is added, with no frame in
// between.
TEST(CanvasSizeFixTest, MakesTheCanvasNineHundredHighAndAsWideAsTheScreen) {
    auto services = kl::Services::ForTests();
    services.renderer = std::make_unique<SizedRenderer>(kl::Vec2{1920.0f, 1080.0f});
    MotionFixture f(std::move(services));
    kl::Object& canvas = f.S().CreateObject("Canvas");
    auto& rt = canvas.AddComponent<kl::RectTransform>();
    canvas.AddComponent<CanvasSizeFix>();
    EXPECT_EQ(rt.sizeDelta, (kl::Vec2{1600.0f, 900.0f}));
    EXPECT_NEAR(CanvasSizeFix::SizeFor({2400.0f, 1080.0f}).x, 2000.0f, 1e-3f);
}

TEST_F(StartUpTest, HiddenAtStartStillActiveUnderBothNames) {
    for (int which = 0; which < 2; ++which) {
        kl::Object& o = S().CreateObject("Marker");
        auto& sprite = o.AddComponent<kl::SpriteRenderer>("marker");
        if (which == 0)
            o.AddComponent<InvisibleAtStart>();
        else
            o.AddComponent<InvisibaleAtStart>();
        EXPECT_TRUE(sprite.visible) << "until it starts";
        Frames(1, 1.0 / 60.0);
        EXPECT_FALSE(sprite.visible) << which;
        EXPECT_TRUE(o.ActiveInHierarchy()) << which;
    }
}

// An animated splash's two hooks, as its animation would call them: the effects it names burst
// together (one left unset is skipped), and the hand-over waits for the end of the frame.
TEST_F(StartUpTest, AnimatedSplashBurstsItsEffectsThenHandsOverAtTheFrameEnd) {
    engine.Scenes().Register("Next", [](kl::Scene&) {});
    kl::Object& splash = S().CreateObject("Splash");
    auto& control = splash.AddComponent<SplashScreenControl>();
    control.m_NextSceneName = "Next";
    auto& effects = splash.AddComponent<SplashAnimationBase>();
    auto effect = [&](const char* name) -> kl::ParticleSystem& {
        auto& p = S().CreateObject(name).AddComponent<kl::ParticleSystem>();
        // Set before the first frame, so that the systems are still empty when the hook is called
        // and the particles counted come from it alone.
        p.playOnStart = false;
        return p;
    };
    kl::ParticleSystem& first = effect("Particle1");
    kl::ParticleSystem& third = effect("Particle3");
    effects.m_Particle1 = &first;
    effects.m_Particle3 = &third;
    Frames(1, 1.0 / 60.0);
    ASSERT_TRUE(first.Particles().empty());
    effects.StartParticle_1();
    EXPECT_EQ(first.Particles().size(), static_cast<std::size_t>(first.burstCount));
    EXPECT_EQ(third.Particles().size(), static_cast<std::size_t>(third.burstCount));

    control.LoadNextScene();
    EXPECT_EQ(S().Name(), "T") << "not inside the animation's call";
    // The scene change asked for above is carried out in this frame. S() then gives the new scene,
    // and references to the old scene's objects must not be used any more.
    Frames(1, 1.0 / 60.0);
    EXPECT_EQ(S().Name(), "Next");
}

TEST_F(StartUpTest, GlobalContentMakesAGoalBannerThatGoesAfterFiveSeconds) {
    const kl::Template banner{"Banner", [](kl::Object&) {}};
    auto& global = S().CreateObject("Global").AddComponent<GlobalContent>();
    EXPECT_EQ(GlobalContent::MainGlobalContent.Get(), &global);
    // Only a pointer is stored, so the template has to outlive the component's use of it.
    global.GoalGUIEffect1 = &banner;
    const auto count = [&] {
        int n = 0;
        // Destroyed roots are left out of the count, since an object may be marked as destroyed
        // while it is still in the list.
        for (const auto* o : S().Roots())
            if (o->Name() == "Banner" && !o->IsDestroyed()) ++n;
        return n;
    };
    global.CreateGUIEffect(3);
    EXPECT_EQ(count(), 0) << "only number 0 makes one";
    global.CreateGUIEffect(0);
    EXPECT_EQ(count(), 1);
    // 19 frames make 4.75 seconds, just before the limit, and two more make 5.25, just after it.
    // The frame at exactly 5.0 is not checked.
    Frames(19, 0.25);
    EXPECT_EQ(count(), 1);
    Frames(2, 0.25);
    EXPECT_EQ(count(), 0);
}

TEST_F(StartUpTest, GlobalContentSeesTheInternetThroughDataOrALocalNetwork) {
    auto& global = S().CreateObject("Global").AddComponent<GlobalContent>();
    // The cast relies on the fixture's services holding a TestDevice. No frame runs between the
    // cases, so CheckInternet has to ask the device on each call and not keep an earlier answer.
    auto& device = static_cast<kl::TestDevice&>(engine.Ctx().device());
    struct Case {
        kl::Reachability reach;
        bool online;
    };
    for (const Case c : {Case{kl::Reachability::NotReachable, false},
                         Case{kl::Reachability::CarrierDataNetwork, true},
                         Case{kl::Reachability::LocalAreaNetwork, true}}) {
        device.reachability = c.reach;
        EXPECT_EQ(global.CheckInternet(), c.online);
    }
}

}  // namespace
