#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// A constant spin: each frame turns the object by the Euler angles `Axis` × `Speed` × the
/// frame's duration (degrees), on top of its rotation so far.
class Spin : public kl::Component {
public:
    float Speed = 0.0f;
    kl::Vec3 Axis;

    void Start() override;
    void Update() override;

private:
    kl::Vec3 m_Turned;  // the angles so far about x and y; z lives in the object's rotation
    kl::Vec3 m_DesignedScale{1.0f, 1.0f, 1.0f};
};
