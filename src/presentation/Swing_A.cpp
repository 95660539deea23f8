/*
 * Moves an object to and fro in world space: Start records the centre, and Update blends between
 * two ends half of Radius either side, swapping them once Lerp reaches 1.
 */
#include "presentation/Swing_A.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "presentation/MotionPose.h"

void Swing_A::Start() {
    InitPosition = MotionPose::WorldPosition(GetObject());
    Direction = 1;
}

void Swing_A::Update() {
    Lerp += Speed * static_cast<float>(Ctx().time().deltaTime);
    const kl::Vec3 half = Axis * (Radius / 2.0f);
    const kl::Vec3 from = Direction == 1 ? InitPosition - half : InitPosition + half;
    const kl::Vec3 to = Direction == 1 ? InitPosition + half : InitPosition - half;
    MotionPose::SetWorldPosition(GetObject(),
                                 kl::Vec3::Lerp(from, to, std::clamp(Lerp, 0.0f, 1.0f)));
    Ctx().RequestMotionRedraw();
    if (Lerp >= 1.0f) {
        // Overshoot is dropped, so the next leg sets out from the end just reached.
        Lerp = 0.0f;
        Direction = -Direction;
    }
}
