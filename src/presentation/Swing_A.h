#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// A back-and-forth swing at constant speed along `Axis`, `Radius` long in all, centred on
/// where the object started; each leg takes 1 / `Speed` seconds.
class Swing_A : public kl::Component {
public:
    float Speed = 1.0f;
    float Lerp = 0.0f;
    int Direction = 1;
    kl::Vec3 InitPosition;
    kl::Vec3 Axis{1.0f, 0.0f, 0.0f};
    float Radius = 1.0f;

    void Start() override;
    void Update() override;
};
