/*
 * Runs a CameraControl in a scene with a single camera and checks, frame by frame, where the
 * camera stands and how large its view is. SetUp builds a new scene for each test, Frames moves
 * the engine's clock on, and the results are read from the controller's own timers, the object's
 * position and the camera's size. The tests cover the opening glide, the shake, the zoom pulse and
 * a pause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gameplay/CameraControl.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace {

using Brivo::Kickline::Gameplay::CameraControl;

class CameraControlTest : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;
    static constexpr kl::Vec3 kSpot{0.0f, 23.0f, -100.0f};

    // The object starts far from kSpot so that there is a glide to see. The pointers kept here
    // lead into the loaded scene and are good only while it stays loaded.
    void SetUp() override {
        engine.Scenes().Register("T", [this](kl::Scene& s) {
            kl::Object& o = s.CreateObject("Main Camera");
            o.SetLocalPosition({30.0f, -5.0f, -20.0f});
            camera = &o.AddComponent<kl::Camera>();
            camera->orthographicSize = 40.0f;
            control = &o.AddComponent<CameraControl>();
        });
        engine.Scenes().LoadNow("T");
    }
    void Frames(int n, double step = kStep) {
        for (int i = 0; i < n; ++i)
            engine.Frame(step);
    }
    kl::Vec3 At() const { return control->GetObject().Position(); }

    kl::Engine engine{kl::Services::ForTests()};
    kl::Camera* camera = nullptr;
    CameraControl* control = nullptr;
};

TEST_F(CameraControlTest, IsTheCurrentCameraAndFindsItsCamera) {
    EXPECT_EQ(CameraControl::m_Main.Get(), control);
    EXPECT_EQ(control->MyCamera, camera);
    EXPECT_FLOAT_EQ(control->ShakeRadius, 1.0f);
}

TEST_F(CameraControlTest, GlidesFromWhereverItIsPlacedToItsSpotAndStays) {
    Frames(1);
    const float firstGap = kl::Vec3::Distance(At(), kSpot);
    EXPECT_GT(firstGap, 0.1f) << "glides rather than jumps at 60 frames per second";
    // The start is sqrt(900 + 784 + 6400), about 89.9, from the spot, so one frame must bring the
    // gap under 36. The check after eleven frames is tighter: keeping 0.4 of the gap each frame
    // would still leave about 0.004.
    EXPECT_LT(firstGap, 0.4f * kl::Vec3::Distance({30.0f, -5.0f, -20.0f}, kSpot));
    Frames(10);
    EXPECT_LT(kl::Vec3::Distance(At(), kSpot), 1e-3f);
    Frames(60);
    EXPECT_LT(kl::Vec3::Distance(At(), kSpot), 1e-5f);
}

TEST_F(CameraControlTest, JumpsToItsSpotAtOnceAtFortyFramesPerSecondOrSlower) {
    Frames(1, 1.0 / 40.0);
    EXPECT_LT(kl::Vec3::Distance(At(), kSpot), 1e-4f);
}

TEST_F(CameraControlTest, AWeakerShakeNeverWeakensARunningOneButSetsItsDuration) {
    control->StartShake(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(control->ShakeRadius, 3.0f);
    Frames(6);
    control->StartShake(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(control->ShakeRadius, 3.0f);
    EXPECT_FLOAT_EQ(control->ShakeTimer, 0.5f);
    // 31 frames are one more than half a second needs, so rounding in the summed steps cannot
    // leave a sliver on the timer. Had the first shake's 2 s run on, about 1.4 s would remain.
    Frames(31);
    EXPECT_FLOAT_EQ(control->ShakeTimer, 0.0f) << "ends half a second later";
    control->StartShake(1.0f, 0.25f);
    EXPECT_FLOAT_EQ(control->ShakeRadius, 0.25f) << "with none running the new one sets it";
    control->StartShake(1.0f, 2.0f);
    EXPECT_FLOAT_EQ(control->ShakeRadius, 2.0f) << "a stronger one strengthens a running one";
}

TEST_F(CameraControlTest, ShakeSwingsAboutTheSpotAndFadesInItsLastHalfSecond) {
    // The glide has to be over first, or its remaining gap would add to the offset from kSpot
    // measured below.
    Frames(30);
    control->StartShake(2.0f, 4.0f);
    float widest = 0.0f;
    for (int i = 0; i < 60; ++i) {  // ShakeTimer above 0.5: full amplitude
        Frames(1);
        const kl::Vec3 d = At() - kSpot;
        const float k = std::min(control->ShakeTimer, 0.5f);
        // k is at most 0.5, so radius 4 gives 2 sideways and 0.5 * 4 * 0.8 = 1.6 up and down.
        EXPECT_NEAR(d.x, std::cos(control->ShakeArc) * k * 4.0f, 1e-3);
        EXPECT_NEAR(d.y, std::sin(control->ShakeArc / 2.0f) * k * 4.0f * 0.8f, 1e-3);
        widest = std::max(widest, std::fabs(d.x));
    }
    EXPECT_GT(widest, 1.9f);
    EXPECT_LE(widest, 2.0f + 1e-4f) << "half the radius sideways";
    Frames(60);
    EXPECT_LT(kl::Vec3::Distance(At(), kSpot), 1e-4f) << "still again once it is over";
}

TEST_F(CameraControlTest, ZoomPulseSwingsAboutFortyForOneSecond) {
    Frames(30);
    control->StartZoomShake();
    float lowest = 100.0f;
    float highest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        // The sine follows the engine's clock, not the time since the pulse began. At 30 radians a
        // second a swing takes about 0.21 s, so 15 frames (0.25 s) hold a full one.
        const double t = engine.Ctx().time().time;
        EXPECT_NEAR(camera->orthographicSize, 40.0 + control->ZoomShakeTimer * std::sin(30.0 * t),
                    1e-3);
        lowest = std::min(lowest, camera->orthographicSize);
        highest = std::max(highest, camera->orthographicSize);
    }
    EXPECT_LT(lowest, 39.3f);
    EXPECT_GT(highest, 40.7f);
    Frames(60);
    EXPECT_FLOAT_EQ(control->ZoomShakeTimer, 0.0f);
    const float last = camera->orthographicSize;
    EXPECT_NEAR(last, 40.0f, 0.5f) << "keeps the last value, within a frame's step of 40";
    Frames(10);
    EXPECT_FLOAT_EQ(camera->orthographicSize, last);
}

TEST_F(CameraControlTest, StandsStillWhileTheGameIsPaused) {
    Frames(2);
    control->StartShake(2.0f, 3.0f);
    control->ZoomShakeTimer = 1.0f;
    Frames(1);
    const kl::Vec3 at = At();
    const float shake = control->ShakeTimer;
    const float arc = control->ShakeArc;
    const float size = camera->orthographicSize;
    engine.Ctx().time().timeScale = 0.0;
    Frames(30);
    EXPECT_EQ(At(), at);
    EXPECT_EQ(control->ShakeTimer, shake);
    EXPECT_EQ(control->ShakeArc, arc);
    EXPECT_FLOAT_EQ(control->ZoomShakeTimer, 1.0f - static_cast<float>(kStep));
    EXPECT_EQ(camera->orthographicSize, size);
}

}  // namespace
