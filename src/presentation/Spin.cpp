/*
 * Adds a step scaled by frame time to the angles so far and passes the totals to MotionPose.
 */
#include "presentation/Spin.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "presentation/MotionPose.h"

void Spin::Start() {
    m_DesignedScale = GetObject().LocalScale();
}

void Spin::Update() {
    const kl::Vec3 step = Axis * (Speed * static_cast<float>(Ctx().time().deltaTime));
    // The remainder keeps the angle within one turn without a jump: 350 plus 20 becomes 10.
    m_Turned.x = std::fmod(m_Turned.x + step.x, 360.0f);
    m_Turned.y = std::fmod(m_Turned.y + step.y, 360.0f);
    const float z = std::fmod(GetObject().LocalRotation() + step.z, 360.0f);
    MotionPose::SetTurn(GetObject(), {m_Turned.x, m_Turned.y, z}, m_DesignedScale,
                        MotionPose::Across(Axis));
    Ctx().RequestMotionRedraw();
}
