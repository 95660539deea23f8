#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/WindowLoop.h"
#include "platform/render/Renderer.h"

namespace {

/// Counts the frames it is asked to draw.
class CountingRenderer : public kl::Renderer {
public:
    int* draws = nullptr;
    void DrawFrame(kl::Scene&) override { ++*draws; }
    kl::Vec2 ScreenSize() const override { return {320.0f, 200.0f}; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
};

/// Moves on its own while `moving`: asks for a redraw every frame.
class Pulse : public kl::Component {
public:
    bool moving = false;
    void Update() override {
        if (moving) Ctx().RequestRedraw();
    }
};

/// A screen that fills itself in when it starts, as a screen shown by a key does a frame after
/// the key (it is shown in the Update pass, after the frame's starts).
class FillsOnStart : public kl::Component {
public:
    void Start() override { filled = true; }
    bool filled = false;
};

/// Shows `screen` in its Update when asked, as the screen registry does with a key's command;
/// the key's event has asked for a redraw.
class ShowsOnKey : public kl::Component {
public:
    kl::Object* screen = nullptr;
    bool key = false;
    void Update() override {
        if (!std::exchange(key, false)) return;
        Ctx().RequestRedraw();
        screen->SetActive(true);
    }
};

/// A window's loop over a fake clock: frames take no time, sleeps and event waits advance it.
class WindowLoopTest : public ::testing::Test {
protected:
    double now = 0.0;
    std::vector<double> sleeps;  // the pacer's
    std::vector<double> waits;   // for an event
    int draws = 0;
    std::unique_ptr<kl::Engine> engine;
    kl::FramePacer pacer{60.0, [this] { return now; },
                         [this](double s) {
                             sleeps.push_back(s);
                             now += s;
                         }};
    std::unique_ptr<kl::WindowLoop> loop;
    Pulse* pulse = nullptr;
    kl::Scene* scene = nullptr;

    void Open(bool idleWhenStill) {
        auto services = kl::Services::ForTests();
        auto renderer = std::make_unique<CountingRenderer>();
        renderer->draws = &draws;
        services.renderer = std::move(renderer);
        engine = std::make_unique<kl::Engine>(std::move(services));
        engine->Scenes().Register("Menu", [this, idleWhenStill](kl::Scene& s) {
            s.SetIdleWhenStill(idleWhenStill);
            pulse = &s.CreateObject("Button").AddComponent<Pulse>();
        });
        scene = &engine->Scenes().LoadNow("Menu");
        loop = std::make_unique<kl::WindowLoop>(*engine, pacer, [this](double s) {
            waits.push_back(s);
            now += s;  // no event comes: the whole timeout passes
        });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            loop->Step();
    }
};

TEST_F(WindowLoopTest, PacedFramesSleepBetweenFramesWithoutVsync) {
    Open(false);  // a scene that always moves (a match): every frame is drawn
    Steps(10);
    EXPECT_EQ(draws, 10);
    ASSERT_EQ(sleeps.size(), 9u) << "the first frame starts at once, each later one sleeps";
    for (double s : sleeps)
        EXPECT_NEAR(s, 1.0 / 60.0, 1e-9);
    EXPECT_TRUE(waits.empty());
}

TEST_F(WindowLoopTest, AStillMenuIsDrawnOnceThenWaitsForEvents) {
    Open(true);
    Steps(10);
    EXPECT_EQ(draws, 1) << "nothing changed after the first picture";
    EXPECT_EQ(waits.size(), 8u) << "a wait after each still frame (from the second on)";
    for (double w : waits)
        EXPECT_DOUBLE_EQ(w, kl::WindowLoop::kIdleWait);

    // An event (the pump asks for a redraw) draws one frame.
    engine->Ctx().RequestRedraw();
    Steps(3);
    EXPECT_EQ(draws, 2);

    // A component that animates keeps every frame drawn, without waiting, until it stops.
    pulse->moving = true;
    waits.clear();
    Steps(5);
    EXPECT_EQ(draws, 7);
    EXPECT_EQ(waits.size(), 1u) << "only the wait after the still frame before it began";
    pulse->moving = false;
    Steps(5);
    EXPECT_EQ(draws, 7);
}

TEST_F(WindowLoopTest, ASceneChangeOrADestroyedObjectIsDrawn) {
    Open(true);
    Steps(3);
    ASSERT_EQ(draws, 1);
    pulse->GetObject().Destroy();
    Steps(1);  // destroyed at the end of this frame
    Steps(1);
    EXPECT_EQ(draws, 2) << "the frame after it went shows it gone";
    engine->Scenes().LoadScene("Menu");
    Steps(2);
    EXPECT_EQ(draws, 3) << "the new scene's first frame";
    Steps(3);
    EXPECT_EQ(draws, 3);
}

TEST_F(WindowLoopTest, AFrameInWhichAScreenStartsIsDrawnInAPausedMatch) {
    Open(false);
    engine->Ctx().time().timeScale = 0.0;
    kl::Object& screen = scene->CreateObject("PauseScreen");
    screen.SetActive(false);
    auto& fills = screen.AddComponent<FillsOnStart>();
    auto& registry = scene->CreateObject("Registry").AddComponent<ShowsOnKey>();
    registry.screen = &screen;
    Steps(3);
    ASSERT_EQ(draws, 1);
    registry.key = true;
    Steps(1);
    EXPECT_EQ(draws, 2);
    EXPECT_FALSE(fills.filled);
    Steps(1);
    EXPECT_TRUE(fills.filled);
    EXPECT_EQ(draws, 3) << "the frame it filled itself in is the picture the pause keeps";
    Steps(3);
    EXPECT_EQ(draws, 3) << "then still again";
}

TEST_F(WindowLoopTest, APausedMatchWaitsAndRunningRoutinesKeepAMenuDrawn) {
    Open(false);
    engine->Ctx().time().timeScale = 0.0;  // paused: time stands still
    Steps(4);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(waits.size(), 2u);

    Open(true);
    draws = 0;
    pulse->StartRoutine([]() -> kl::Routine {
        for (int i = 0; i < 3; ++i)
            co_await kl::NextFrame{};
    }());
    Steps(6);
    EXPECT_EQ(draws, 3) << "drawn while the routine runs, up to the frame it ends in";
}

}  // namespace
