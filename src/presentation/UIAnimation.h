#pragma once

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "presentation/AnimationTypes.h"

/// A curve-driven entry: the element slides in from 400 units to the right, grows from
/// nothing or turns in from edge-on. The timer moves a fixed 0.04 per frame, so an animation
/// takes 25 frames whatever the frame rate; `AnimCurve` at the timer gives how far it has come
/// (1 is the designed pose).
class UIAnimation : public kl::Component {
public:
    static constexpr float kStep = 0.04f;
    static constexpr float kSlide = 400.0f;

    float Timer = 0.0f;
    kl::Vec3 InitPosition;
    kl::Vec3 InitScale{1.0f, 1.0f, 1.0f};
    float Delay = 0.0f;
    kl::AnimationCurve AnimCurve = kl::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationTypes AnimType = AnimationTypes::SlideIn;
    bool Play = false;
    bool AutoPlay = true;

    void Start() override;
    void Update() override;
    void StartAnimation();
    /// Finished: the timer stands at exactly 1.
    bool IsFinished() const { return Timer == 1.0f; }
    /// Waiting for its delay or playing.
    bool IsMoving() const { return Play || m_Waiting; }

private:
    kl::Routine Co_DelayedStart();
    void ApplyStartPose();
    void Apply(float c);
    kl::Vec3 m_DesignedScale{1.0f, 1.0f, 1.0f};
    bool m_Waiting = false;
};
