/*
 * Checks how animation curves are evaluated and how they are read from JSON. Curves are built from
 * keys, from the two factory shapes or from layout values, then sampled at chosen times and
 * compared with values worked out by hand. Malformed layouts must throw an error whose text names
 * the problem.
 */
#include "platform/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace kl {
namespace {

// Key braces read time, value, in tangent, out tangent. For the smoothstep at s = 0.25 the result
// is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
TEST(AnimationCurveTest, EvaluatesTheHermiteCurveAndHoldsTheEndsOutsideItsKeys) {
    // Flat ends from (0, 0) to (1, 1): the smoothstep 3s² − 2s³.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Slopes change the shape: leaving (0, 0) at slope 2 towards (2, 1) arriving flat.
    const AnimationCurve steep({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    // Keys given out of order are sorted; three keys use the segment the time falls in.
    const AnimationCurve three(
        {{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});
    // Cases point at the curves above, so several times can be tried on one curve.
    struct Case {
        const char* what;
        const AnimationCurve* curve;
        float time;
        float value;
    };
    const Case cases[] = {
        {"at the first key", &ease, 0.0f, 0.0f},
        {"a quarter in", &ease, 0.25f, 0.15625f},
        {"halfway", &ease, 0.5f, 0.5f},
        {"at the last key", &ease, 1.0f, 1.0f},
        {"before the first key", &ease, -3.0f, 0.0f},
        {"after the last key", &ease, 7.0f, 1.0f},
        // s = 0.5, dt = 2: h00·0 + h10·dt·2 + h01·1 = 0.125·4 + 0.5 = 1.0.
        {"the out tangent scales with the segment", &steep, 1.0f, 1.0f},
        {"the middle key of three", &three, 1.0f, 10.0f},
        {"in the second segment of three", &three, 1.5f, 5.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, LinearIsAStraightLineAndSmallCurvesAreConstant) {
    // The line climbs 360 per unit of time, so 0.3 gives 108. The tolerance is wider than for the
    // unit curves because float error grows with the values.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 360.0f);
    for (float t : {0.1f, 0.3f, 0.77f})
        EXPECT_NEAR(line.Evaluate(t), 360.0f * t, 1e-3f) << t;
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f) << "no keys";
    // With a single key there is no segment, so neither the tangents of 9 nor the distance from
    // 0.3 to 12 affects the result.
    EXPECT_EQ(AnimationCurve({{0.3f, 4.0f, 9.0f, 9.0f}}).Evaluate(12.0f), 4.0f) << "one key";
}

TEST(AnimationCurveTest, ReadsPresetsAndKeysFromLayouts) {
    using nlohmann::json;
    // Presets run from (0, 0) to (1, 1), so the eased value at a quarter is the same 0.15625 as
    // for EaseInOut.
    EXPECT_NEAR(AnimationCurve::FromJson("linear").Evaluate(0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(AnimationCurve::FromJson("easeInOut").Evaluate(0.25f), 0.15625f, 1e-5f);
    const AnimationCurve over = AnimationCurve::FromJson("overshoot");
    // The ends are compared exactly: an overshooting curve must still start and finish on its key
    // values, without rounding.
    EXPECT_EQ(over.Evaluate(0.0f), 0.0f);
    EXPECT_GT(over.Evaluate(0.7f), 1.0f) << "it passes the mark";
    EXPECT_EQ(over.Evaluate(1.0f), 1.0f) << "and settles on it";

    // Mixes the three accepted key forms: a pair, an object with named tangents, and a list of
    // four with the in tangent before the out tangent.
    const AnimationCurve keys = AnimationCurve::FromJson(
        json::parse(R"([[0, 0], {"time": 1, "value": 2, "in": 0.5, "out": 0.5}, [2, 0, 1, 1]])"));
    ASSERT_EQ(keys.Keys().size(), 3u);
    EXPECT_EQ(keys.Keys()[1].inTangent, 0.5f);
    EXPECT_EQ(keys.Keys()[2].outTangent, 1.0f);
    EXPECT_EQ(keys.Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurveTest, RejectsBadCurvesSayingWhy) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each text is valid JSON that breaks one rule of the curve format. A list of three is refused
    // because it would give one tangent without the other.
    const Case cases[] = {
        {R"("bouncy")", "no curve preset 'bouncy'"},
        {R"([])", "non-empty list"},
        {R"(7)", "preset name or a non-empty list"},
        {R"([[0]])", "[time, value]"},
        {R"([[0, 1, 2]])", "[time, value]"},
        {R"([["a", 1]])", "time must be a number"},
        {R"([{"time": 0}])", "needs 'time' and 'value'"},
        {R"([true])", "a list or an object"},
        {R"([[0, 0], [0, 1]])", "two curve keys at time"},
    };
    for (const Case& c : cases) {
        // Only std::runtime_error is caught. The JSON library's own exceptions do not derive from
        // it, so one leaking out of FromJson fails the test instead of passing as a proper
        // message.
        try {
            (void)AnimationCurve::FromJson(nlohmann::json::parse(c.json));
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.json << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace kl
