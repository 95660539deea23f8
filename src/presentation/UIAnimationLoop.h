#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class UIAnimation;

/// A gentle endless pulse of the scale, 1 ± `m_Radius` around the scale it started with,
/// waiting for the entry animation on the same object (if any) to finish first.
class UIAnimationLoop : public kl::Component {
public:
    float timer = 0.0f;
    kl::Vec3 InitScale{1.0f, 1.0f, 1.0f};
    UIAnimation* StartAnim = nullptr;
    float Speed = 1.0f;
    float m_Radius = 0.1f;

    void Start() override;
    void Update() override;
};
