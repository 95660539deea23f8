/*
 * Plays an entry whose kind is chosen by AnimType. Start records the designed pose, applies the
 * starting pose and leaves a routine to wait before calling StartAnimation. From then on Update
 * advances Timer and passes the curve's value to Apply, until Timer reaches 1 and Play drops.
 */
#include "presentation/UIAnimation.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "presentation/MotionPose.h"

void UIAnimation::Start() {
    Timer = 0.0f;
    if (!AutoPlay) return;
    m_DesignedScale = GetObject().LocalScale();
    switch (AnimType) {
        case AnimationTypes::SlideIn:
            InitPosition = MotionPose::LocalPosition(GetObject());
            break;
        case AnimationTypes::Grow:
            InitScale = GetObject().LocalScale();
            break;
        default:
            break;
    }
    // Applied before the wait as well as after it, so the element doesn't stand in its designed
    // pose during the delay.
    ApplyStartPose();
    m_Waiting = true;
    StartRoutine(Co_DelayedStart());
}

kl::Routine UIAnimation::Co_DelayedStart() {
    co_await kl::WaitSeconds{Delay};
    StartAnimation();
}

void UIAnimation::StartAnimation() {
    m_Waiting = false;
    Timer = 0.0f;
    Play = true;
    ApplyStartPose();
}

void UIAnimation::ApplyStartPose() {
    switch (AnimType) {
        case AnimationTypes::SlideIn:
            MotionPose::SetLocalPosition(GetObject(), InitPosition + kl::Vec3{kSlide, 0.0f, 0.0f});
            break;
        case AnimationTypes::Grow:
            GetObject().SetLocalScale({0.0f, 0.0f, 0.0f});
            break;
        case AnimationTypes::Spin:
            MotionPose::SetTurn(GetObject(), {0.0f, 90.0f, 0.0f}, m_DesignedScale, true);
            break;
        default:
            break;
    }
}

void UIAnimation::Update() {
    if (!Play) return;
    Timer += kStep;
    // 25 steps of 0.04 make 1 up to rounding: the 25th frame is the last.
    if (Timer >= 1.0f - 1e-4f) {
        // Set to exactly 1 because IsFinished compares for equality, and UIAnimationLoop holds its
        // pulse until that is true.
        Timer = 1.0f;
        Play = false;
    }
    Apply(AnimCurve.Evaluate(Timer));
    Ctx().RequestRedraw();
}

void UIAnimation::Apply(float c) {
    switch (AnimType) {
        case AnimationTypes::SlideIn:
            // At c = 0.25 the element is 400 - 100 = 300 units right of its place.
            MotionPose::SetLocalPosition(GetObject(), InitPosition + kl::Vec3{kSlide, 0.0f, 0.0f} -
                                                          kl::Vec3{kSlide, 0.0f, 0.0f} * c);
            break;
        case AnimationTypes::Grow:
            GetObject().SetLocalScale(InitScale * c);
            break;
        case AnimationTypes::Spin:
            // The turn runs from 90 degrees at c = 0 through 45 at c = 0.5 to 0 at c = 1.
            MotionPose::SetTurn(GetObject(), {0.0f, 90.0f - 90.0f * c, 0.0f}, m_DesignedScale,
                                true);
            break;
        default:
            break;
    }
}
