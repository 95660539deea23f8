#pragma once

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// A looping rotation: `m_Curve` maps the cycle (0 to 1) to an angle in degrees about `Axis`,
/// `Speed` cycles per second.
class RotationCurve : public kl::Component {
public:
    kl::AnimationCurve m_Curve;
    kl::Vec3 Axis{0.0f, 0.0f, 1.0f};
    float timer = 0.0f;
    float Speed = 1.0f;

    void Start() override;
    void Update() override;

private:
    kl::Vec3 m_DesignedScale{1.0f, 1.0f, 1.0f};
};
