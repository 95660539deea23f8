/*
 * Evaluates a curve through keys as cubic Hermite pieces, one between each pair of neighbours. The
 * constructor sorts the keys by time, and Evaluate relies on that order for its end checks and its
 * binary search. FromJson turns a preset name or a list of keys into such a curve and throws
 * std::runtime_error on input it does not accept.
 */
#include "platform/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace kl {
namespace {

// Finiteness is tested after the conversion, since a number such as 1e300 is finite in JSON but
// not as a float. A NaN time would also break the ordering the sort needs.
float Number(const nlohmann::json& v, const char* what) {
    if (!v.is_number())
        throw std::runtime_error(std::string("curve key ") + what + " must be a number");
    const float f = v.get<float>();
    if (!std::isfinite(f))
        throw std::runtime_error(std::string("curve key ") + what + " must be finite");
    return f;
}

// The list form gives both tangents or neither, the object form either one alone; a tangent left
// out keeps Key's default.
AnimationCurve::Key KeyOf(const nlohmann::json& k) {
    AnimationCurve::Key key;
    if (k.is_array()) {
        if (k.size() != 2 && k.size() != 4)
            throw std::runtime_error("a curve key is [time, value] or [time, value, in, out]");
        key.time = Number(k[0], "time");
        key.value = Number(k[1], "value");
        if (k.size() == 4) {
            key.inTangent = Number(k[2], "in");
            key.outTangent = Number(k[3], "out");
        }
        return key;
    }
    if (k.is_object()) {
        if (!k.contains("time") || !k.contains("value"))
            throw std::runtime_error("a curve key needs 'time' and 'value'");
        key.time = Number(k.at("time"), "time");
        key.value = Number(k.at("value"), "value");
        if (k.contains("in")) key.inTangent = Number(k.at("in"), "in");
        if (k.contains("out")) key.outTangent = Number(k.at("out"), "out");
        return key;
    }
    throw std::runtime_error("a curve key is a list or an object");
}

}  // namespace

// Stable, so keys sharing a time stay in the order given.
AnimationCurve::AnimationCurve(std::vector<Key> keys) : m_Keys(std::move(keys)) {
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both tangents equal to the chord's slope the cubic becomes a straight line. Equal times
    // get slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    // NaN fails both range checks below and would send the search to the end iterator, so it is
    // caught first.
    if (std::isnan(time)) return m_Keys.front().value;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // Time is now strictly inside the range, so `next` is neither the first key nor the end, and
    // `dt` is positive.
    const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are value per unit of time, while `s` runs from 0 to 1, hence the factor `dt`.
    // Halfway through easeInOut gives 0.5, a quarter of the way 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& value) {
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "linear") return Linear(0.0f, 0.0f, 1.0f, 1.0f);
        if (name == "easeInOut") return EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        // Quick start, past the mark, settling back: the pop of a panel arriving.
        if (name == "overshoot")
            return AnimationCurve(
                {{0.0f, 0.0f, 3.0f, 3.0f}, {0.7f, 1.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
        throw std::runtime_error("no curve preset '" + name +
                                 "' (linear, easeInOut, overshoot or a list of keys)");
    }
    if (!value.is_array() || value.empty())
        throw std::runtime_error("a curve is a preset name or a non-empty list of keys");
    std::vector<Key> keys;
    for (const auto& k : value)
        keys.push_back(KeyOf(k));
    AnimationCurve curve(std::move(keys));
    // Sorting has made equal times neighbours, so comparing each key with the one before finds
    // every duplicate.
    for (std::size_t i = 1; i < curve.m_Keys.size(); ++i)
        if (curve.m_Keys[i].time == curve.m_Keys[i - 1].time)
            throw std::runtime_error("two curve keys at time " +
                                     std::to_string(curve.m_Keys[i].time));
    return curve;
}

}  // namespace kl
