#include "presentation/RotationCurve.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "presentation/MotionPose.h"

void RotationCurve::Start() {
    m_DesignedScale = GetObject().LocalScale();
}

void RotationCurve::Update() {
    timer += Speed * static_cast<float>(Ctx().time().deltaTime);
    // One subtraction only: a long frame may leave the timer past the end of the cycle.
    if (timer > 1.0f) timer -= 1.0f;
    MotionPose::SetTurn(GetObject(), MotionPose::AboutAxis(Axis, m_Curve.Evaluate(timer)),
                        m_DesignedScale, MotionPose::Across(Axis));
    Ctx().RequestMotionRedraw();
}
