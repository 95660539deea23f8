/*
 * Gives motion code one way to read and write a pose, whichever transform holds it. A
 * RectTransform on the object decides each position call, and with one the local and world
 * positions are the same value.
 */
#include "presentation/MotionPose.h"

#include <cmath>
#include <numbers>

#include "platform/core/Object.h"
#include "platform/widgets/RectTransform.h"

kl::Vec3 MotionPose::LocalPosition(const kl::Object& o) {
    if (const auto* rt = o.GetComponent<kl::RectTransform>())
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0.0f};
    return o.LocalPosition();
}

void MotionPose::SetLocalPosition(kl::Object& o, kl::Vec3 p) {
    if (auto* rt = o.GetComponent<kl::RectTransform>()) {
        rt->anchoredPosition = {p.x, p.y};
        return;
    }
    o.SetLocalPosition(p);
}

kl::Vec3 MotionPose::WorldPosition(const kl::Object& o) {
    // A widget has no place of its own outside its canvas: its anchored position stands in.
    if (o.GetComponent<kl::RectTransform>()) return LocalPosition(o);
    return o.Position();
}

void MotionPose::SetWorldPosition(kl::Object& o, kl::Vec3 p) {
    if (o.GetComponent<kl::RectTransform>()) return SetLocalPosition(o, p);
    o.SetPosition(p);
}

void MotionPose::SetTurn(kl::Object& o, kl::Vec3 e, kl::Vec3 designedScale, bool across) {
    constexpr float kRad = std::numbers::pi_v<float> / 180.0f;
    o.SetLocalRotation(e.z);
    if (!across) return;
    // Starts from the designed scale, not the current one, so the cosines do not compound over
    // frames: width 2 at y 60 becomes 1.
    o.SetLocalScale({designedScale.x * std::cos(e.y * kRad), designedScale.y * std::cos(e.x * kRad),
                     designedScale.z});
}

kl::Vec3 MotionPose::AboutAxis(kl::Vec3 axis, float degrees) {
    const float length = axis.Length();
    if (length <= 0.0f) return {};
    // Axis (0, 0, 2) with 90 degrees gives a factor of 45 and the result (0, 0, 90).
    return axis * (degrees / length);
}
