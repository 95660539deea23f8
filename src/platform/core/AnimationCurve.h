#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kl {

/// An editable function of time: keyframes with a value and in and out tangents (slopes, value
/// per unit of time), evaluated between two keys as a cubic Hermite curve. Before the first key
/// and after the last the curve holds the end key's value. An empty curve is 0 everywhere; a
/// one-key curve is that key's value.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);

    /// 0 to 1 easing in and out (flat at both ends).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// A straight line from (t0, v0) to (t1, v1), held outside it.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }

    /// Reads a curve from a layout. Forms: a preset name ("linear", "easeInOut", "overshoot",
    /// each from (0, 0) to (1, 1)), or a list of keys, each [time, value] or [time, value,
    /// inTangent, outTangent] or {"time", "value", "in", "out"}. Throws std::runtime_error
    /// saying what is wrong; two keys at the same time are an error.
    static AnimationCurve FromJson(const nlohmann::json& value);

private:
    std::vector<Key> m_Keys;
};

}  // namespace kl
