/*
 * Puts the element at its offset place in Start, then runs two routines in turn: one waits out the
 * delay, the other closes the gap frame by frame. Both ends are captured only in Start, so
 * StartMove relies on Start having run.
 */
#include "presentation/UIAnim_Start.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "presentation/MotionPose.h"

namespace Brivo::Kickline::UI {

void UIAnim_Start::Start() {
    m_OriginPosition = MotionPose::LocalPosition(GetObject());
    m_StartPosition = m_OriginPosition + m_StartOffset;
    MotionPose::SetLocalPosition(GetObject(), m_StartPosition);
    m_Moving = true;
    StartRoutine(Co_DelayedMove());
}

kl::Routine UIAnim_Start::Co_DelayedMove() {
    co_await kl::WaitSeconds{m_Delay};
    StartMove();
}

void UIAnim_Start::StartMove() {
    m_Moving = true;
    StartRoutine(Co_StartMove());
}

kl::Routine UIAnim_Start::Co_StartMove() {
    float p = 0.0f;
    // Easing towards 1.1 rather than 1 crosses 1 in finite time.
    while (p < 1.0f) {
        // The step shrinks with the distance left: at m_Speed 10 and 0.02 s frames, p goes 0,
        // 0.22, 0.396.
        p += static_cast<float>(Ctx().time().deltaTime) * m_Speed * (1.1f - p);
        MotionPose::SetLocalPosition(GetObject(), kl::Vec3::Lerp(m_StartPosition, m_OriginPosition,
                                                                 std::clamp(p, 0.0f, 1.0f)));
        co_await kl::NextFrame{};
    }
    MotionPose::SetLocalPosition(GetObject(), m_OriginPosition);
    m_Moving = false;
}

}  // namespace Brivo::Kickline::UI
