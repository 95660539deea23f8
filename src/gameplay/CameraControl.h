#pragma once

#include "platform/core/Component.h"
#include "platform/core/Current.h"
#include "platform/core/Vec.h"

namespace kl {
class Camera;
}

namespace Brivo::Kickline::Gameplay {

/// The match camera: glides to its fixed spot, with a positional shake and a zoom pulse.
class CameraControl : public kl::Component {
public:
    /// The camera only changes the picture: skipped where nothing is shown.
    static constexpr bool kDisplayOnly = true;
    static inline kl::Current<CameraControl> m_Main;

    float ShakeTimer = 0.0f;
    float ShakeArc = 0.0f;
    float ShakeRadius = 1.0f;
    float ZoomShakeTimer = 0.0f;
    kl::Vec3 FinalPosition{};
    kl::Camera* MyCamera = nullptr;

    /// Starts or renews a positional shake of `t` seconds; a weaker one never weakens a shake
    /// that runs, but its duration replaces what is left.
    void StartShake(float t, float r);
    void StartZoomShake() { ZoomShakeTimer = 1.0f; }

    void OnCreated() override;
    void Update() override;

private:
    kl::Current<CameraControl>::Token m_Published;
};

}  // namespace Brivo::Kickline::Gameplay
