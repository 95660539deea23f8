/*
 * Feeds lists of motion entries, written as JSON, to LayoutMotion::Add and looks at the components
 * that end up on a fresh scene object. One test gives a valid entry for each of seven types and
 * reads the settings back from the components; the other gives faulty lists and expects a single
 * report and no component. Reports arrive through a callback that the fixture collects in a
 * vector, which the tests read after adding.
 */
#include "ui/kit/LayoutMotion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "presentation/AlphaAnim.h"
#include "presentation/RotationCurve.h"
#include "presentation/Spin.h"
#include "presentation/Swing_A.h"
#include "presentation/UIAnim_Start.h"
#include "presentation/UIAnimation.h"
#include "presentation/UIAnimationLoop.h"

namespace {

using Brivo::Kickline::UI::LayoutMotion;
using nlohmann::json;

class LayoutMotionTest : public ::testing::Test {
protected:
    LayoutMotionTest() {
        // The empty scene has to be loaded before a test body runs, because Add creates its object
        // in the active scene.
        engine.Scenes().Register("T", [](kl::Scene&) {});
        engine.Scenes().LoadNow("T");
    }
    // Takes only the value of the "motion" key and wraps it, so [5] is parsed as {"motion": [5]}.
    // The text must still be well-formed JSON, since a parse error would throw before LayoutMotion
    // sees it.
    kl::Object& Add(const char* motion) {
        kl::Object& o = engine.ActiveScene()->CreateObject("Node");
        o.SetActive(false);  // built, not started
        LayoutMotion::Add(json::parse(std::string(R"({"motion": )") + motion + "}"), o,
                          [this](const std::string& p) { problems.push_back(p); });
        return o;
    }

    kl::Engine engine{kl::Services::ForTests()};
    // Reports pile up over calls to Add, so a test that adds more than once clears this between
    // calls.
    std::vector<std::string> problems;
};

TEST_F(LayoutMotionTest, GivesEachComponentItsSettings) {
    kl::Object& o = Add(R"([
        {"type": "UIAnimation", "anim": "Spin", "delay": 0.5, "curve": "linear", "autoPlay": false},
        {"type": "UIAnimationLoop", "speed": 3, "radius": 0.05},
        {"type": "UIAnim_Start", "offset": [10, 20], "speed": 4, "delay": 0.2},
        {"type": "AlphaAnim"},
        {"type": "RotationCurve", "axis": [0, 1, 0], "speed": 0.5, "curve": [[0, 0], [1, 90]]},
        {"type": "Swing_A", "axis": [0, 1], "radius": 30, "speed": 2},
        {"type": "Spin", "axis": [0, 0, 1], "speed": 45}])");
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    const auto* anim = o.GetComponent<UIAnimation>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->AnimType, AnimationTypes::Spin);
    EXPECT_EQ(anim->Delay, 0.5f);
    EXPECT_FALSE(anim->AutoPlay);
    // Sampled away from the middle on purpose: a symmetric ease curve also gives 0.5 at 0.5, but
    // not 0.3 at 0.3.
    EXPECT_NEAR(anim->AnimCurve.Evaluate(0.3f), 0.3f, 1e-5f);
    const auto* loop = o.GetComponent<UIAnimationLoop>();
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->Speed, 3.0f);
    EXPECT_EQ(loop->m_Radius, 0.05f);
    // The pulse reads its scale when it starts, so it comes before an entry that shrinks.
    const auto& all = o.Components();
    // The loop is the second entry in the list yet is expected as the first component, so
    // components do not simply follow the order of the entries.
    EXPECT_EQ(all[0].get(), static_cast<const kl::Component*>(loop));
    const auto* move = o.GetComponent<Brivo::Kickline::UI::UIAnim_Start>();
    ASSERT_TRUE(move);
    // The offset was given as two numbers, and the missing z is expected to become 0.
    EXPECT_EQ(move->m_StartOffset, (kl::Vec3{10.0f, 20.0f, 0.0f}));
    EXPECT_EQ(move->m_Speed, 4.0f);
    const auto* fade = o.GetComponent<Brivo::Kickline::UI::AlphaAnim>();
    ASSERT_TRUE(fade);
    // The list has no entry for a CanvasGroup, so the group has to come in with the AlphaAnim
    // entry.
    EXPECT_EQ(fade->m_CanvasGroup, o.GetComponent<kl::CanvasGroup>()) << "with its group";
    const auto* turn = o.GetComponent<RotationCurve>();
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->Axis, (kl::Vec3{0.0f, 1.0f, 0.0f}));
    EXPECT_NEAR(turn->m_Curve.Evaluate(1.0f), 90.0f, 1e-5f);
    const auto* swing = o.GetComponent<Swing_A>();
    ASSERT_TRUE(swing);
    EXPECT_EQ(swing->Radius, 30.0f);
    const auto* spin = o.GetComponent<Spin>();
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->Speed, 45.0f);
}

TEST_F(LayoutMotionTest, ReportsEachBadEntryAndLeavesItOut) {
    // Here motion is the faulty JSON value, and says is a part of the message expected for it.
    struct Case {
        const char* motion;
        const char* says;
    };
    const Case cases[] = {
        {R"({"type": "UIAnimation"})", "must be a list"},
        {R"([5])", "an object with a 'type'"},
        {R"([{"type": "Bounce"}])", "no motion component 'Bounce'"},
        {R"([{"type": "Spin", "speeed": 1}])", "Spin has no setting 'speeed'"},
        {R"([{"type": "Spin", "speed": "fast"}])", "'speed' must be a number"},
        {R"([{"type": "Swing_A", "axis": [1]}])", "'axis' must be [x, y] or [x, y, z]"},
        {R"([{"type": "UIAnimation", "anim": "Fly"}])", "no animation 'Fly'"},
        {R"([{"type": "UIAnimation", "autoPlay": 1}])", "'autoPlay' must be true or false"},
        {R"([{"type": "UIAnimation", "delay": -1}])", "'delay' must not be negative"},
        {R"([{"type": "RotationCurve", "curve": "wobbly"}])", "no curve preset 'wobbly'"},
    };
    for (const Case& c : cases) {
        problems.clear();
        const kl::Object& o = Add(c.motion);
        // Exactly one report is wanted, so a fault told twice fails as well. This has to stop the
        // test on failure, because problems[0] is read next.
        ASSERT_EQ(problems.size(), 1u) << c.motion;
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
        // A bad setting drops its whole entry: a Spin with the speed "fast" must not be added with
        // some default speed instead.
        EXPECT_EQ(o.Components().size(), 0u) << c.motion << " added something";
    }
}

}  // namespace
