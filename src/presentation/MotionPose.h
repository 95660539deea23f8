#pragma once

#include "platform/core/Vec.h"

namespace kl {
class Object;
}

/// How the motion components read and write an element's pose. A widget's local position is
/// its RectTransform's anchored position (canvas units; z is not drawn), anything else uses the
/// object's transform. Rotation about z is the object's rotation; a turn about x or y is drawn
/// as the element seen at that angle: its scale across that axis times the cosine (a flat
/// picture turned 90 degrees about the vertical axis is seen edge-on).
class MotionPose {
public:
    static kl::Vec3 LocalPosition(const kl::Object& o);
    static void SetLocalPosition(kl::Object& o, kl::Vec3 p);
    static kl::Vec3 WorldPosition(const kl::Object& o);
    static void SetWorldPosition(kl::Object& o, kl::Vec3 p);
    /// Sets the rotation from Euler angles in degrees: z turns the element; with `across` (the
    /// motion turns about x or y at all) x and y flatten `designedScale` across them, and the
    /// scale is left alone otherwise.
    static void SetTurn(kl::Object& o, kl::Vec3 eulerDegrees, kl::Vec3 designedScale, bool across);
    /// An axis or Euler step with a part about x or y.
    static bool Across(kl::Vec3 axis) { return axis.x != 0.0f || axis.y != 0.0f; }
    /// `degrees` about `axis` (normalised here; a zero axis turns nothing) as Euler angles.
    static kl::Vec3 AboutAxis(kl::Vec3 axis, float degrees);
};
