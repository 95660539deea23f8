/*
 * Checks that components which move by themselves keep a window drawing in a scene that may
 * otherwise idle. Each case puts one motion into a scene, steps the window loop 20 times and
 * compares the number of draws. The pacer and the wait for events advance the same simulated
 * clock, so the run does not depend on the speed of the machine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/WindowLoop.h"
#include "platform/render/Renderer.h"
#include "presentation/RotationCurve.h"
#include "presentation/Spin.h"
#include "presentation/Swing_A.h"
#include "presentation/UIAnimation.h"
#include "presentation/UIAnimationLoop.h"

namespace {

class CountingRenderer : public kl::Renderer {
public:
    // Points to a counter owned by the test, because the renderer itself is moved into the engine.
    // It must be set before the first draw and outlive the engine.
    int* draws = nullptr;
    void DrawFrame(kl::Scene&) override { ++*draws; }
    kl::Vec2 ScreenSize() const override { return {320.0f, 200.0f}; }
    bool Screenshot(const std::filesystem::path&) override { return false; }
};

struct MotionCase {
    std::string name;
    std::function<void(kl::Object&)> add;
    int drawsIn20Frames;  // looping decorations alone are drawn every second frame
};

// A still menu is not redrawn in a window; a menu element that moves on its own must say so,
// or the window shows it frozen.
class MotionRedraw : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionRedraw, KeepsAStillMenuDrawnWhileItMoves) {
    double now = 0.0;
    int draws = 0;
    auto services = kl::Services::ForTests();
    auto renderer = std::make_unique<CountingRenderer>();
    // Must happen before the move below, which leaves `renderer` empty.
    renderer->draws = &draws;
    services.renderer = std::move(renderer);
    kl::Engine engine(std::move(services));
    engine.Scenes().Register("Menu", [](kl::Scene& s) {
        // Allows the scene to idle; this is what the motion under test has to hold off.
        s.SetIdleWhenStill(true);
        // The lambda captures nothing and can still call GetParam, which is a static member.
        GetParam().add(s.CreateObject("Element"));
    });
    engine.Scenes().LoadNow("Menu");
    kl::FramePacer pacer{60.0, [&now] { return now; }, [&now](double s) { now += s; }};
    int waits = 0;
    // The callback stands in for waiting on window events. It counts the calls and moves the
    // clock, and a count above zero means the loop took the scene for still.
    kl::WindowLoop loop(engine, pacer, [&now, &waits](double s) {
        now += s;
        ++waits;
    });
    for (int i = 0; i < 20; ++i)
        loop.Step();
    EXPECT_EQ(draws, GetParam().drawsIn20Frames) << GetParam().name;
    EXPECT_EQ(waits, 0) << GetParam().name << ": the loop waited for events while it moved";
}

// An entry plays for 25 frames, so it is still moving after 20 steps and is drawn in each one. The
// endless decorations get half of that, 10.
INSTANTIATE_TEST_SUITE_P(
    Motions, MotionRedraw,
    ::testing::Values(
        MotionCase{"Pulse", [](kl::Object& o) { o.AddComponent<UIAnimationLoop>(); }, 10},
        MotionCase{"Entry", [](kl::Object& o) { o.AddComponent<UIAnimation>().AutoPlay = true; },
                   20},
        MotionCase{"RotationCurve", [](kl::Object& o) { o.AddComponent<RotationCurve>(); }, 10},
        MotionCase{"Swing", [](kl::Object& o) { o.AddComponent<Swing_A>(); }, 10},
        MotionCase{"Spin",
                   [](kl::Object& o) {
                       auto& spin = o.AddComponent<Spin>();
                       // A quarter turn each second, so the element keeps turning through all the
                       // steps.
                       spin.Speed = 90.0f;
                       spin.Axis = {0.0f, 0.0f, 1.0f};
                   },
                   10}),
    [](const auto& info) { return info.param.name; });

}  // namespace
