/*
 * Moves the camera towards its fixed spot and lays two timed effects over it, a shake of the
 * position and a pulse of the zoom. Starting an effect only sets its values; Update counts both
 * timers down and derives the strength from what is left.
 */
#include "gameplay/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "gameplay/PitchGeometry.h"
#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace Brivo::Kickline::Gameplay {
namespace {
constexpr float kGlideRate = 40.0f;
constexpr float kShakeArcRate = 40.0f;
constexpr float kShakeFade = 0.5f;  // the last seconds of a shake shrink to nothing
constexpr float kZoomRate = 30.0f;
}  // namespace

void CameraControl::OnCreated() {
    m_Published = m_Main.Publish(*this);
    MyCamera = GetObject().GetComponent<kl::Camera>();
    // The glide starts from wherever the scene placed the camera.
    FinalPosition = GetObject().Position();
}

void CameraControl::StartShake(float t, float r) {
    if (ShakeTimer == 0.0f || r > ShakeRadius) ShakeRadius = r;
    ShakeTimer = t;
}

void CameraControl::Update() {
    const auto& time = Ctx().time();
    const auto dt = static_cast<float>(time.deltaTime);

    // The cap keeps a long frame from overshooting: 0.02 s covers 0.8 of the way, 0.025 s or more
    // covers all of it.
    const float t = std::min(kGlideRate * dt, 1.0f);
    FinalPosition = FinalPosition + (PitchGeometry::kCameraSpot - FinalPosition) * t;
    kl::Object& self = GetObject();

    ShakeTimer -= dt;
    ShakeArc += kShakeArcRate * dt;
    // StartShake compares with exactly zero to tell that no shake runs, so the timer must stop
    // there.
    if (ShakeTimer <= 0.0f) ShakeTimer = 0.0f;
    ZoomShakeTimer -= dt;
    if (ZoomShakeTimer <= 0.0f) ZoomShakeTimer = 0.0f;

    const float k = std::clamp(ShakeTimer, 0.0f, kShakeFade);
    // The offset is not stored in FinalPosition, so shakes do not add up. k peaks at 0.5, so a
    // radius of 2 moves the camera at most 1 unit sideways.
    const kl::Vec3 offset{std::cos(ShakeArc) * k * ShakeRadius,
                          std::sin(ShakeArc / 2.0f) * k * ShakeRadius * 0.8f, 0.0f};
    self.SetPosition(FinalPosition + offset);

    if (ZoomShakeTimer > 0.0f && MyCamera)
        MyCamera->orthographicSize =
            PitchGeometry::kCameraSize +
            ZoomShakeTimer * std::sin(kZoomRate * static_cast<float>(time.time));
}

}  // namespace Brivo::Kickline::Gameplay
