/*
 * Builds a canvas with nested CanvasGroups and checks the alpha each widget ends up with. The
 * scene is loaded first, then read twice: through the nodes the canvas walk collects and through a
 * direct query on the deepest widget.
 */
#include <gtest/gtest.h>

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/WidgetFixture.h"

namespace kl::test {
namespace {

class CanvasGroupTest : public WidgetTest {};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTreeThroughNestedGroups) {
    Object* leaf = nullptr;
    Object* sibling = nullptr;
    Object* plain = nullptr;
    Scene& scene = Load([&](Scene& s) {
        auto& canvas = Root(s, "UI");
        canvas.AddComponent<CanvasGroup>().alpha = 0.5f;
        auto& outer = Widget(s, canvas, "Outer", {0, 0, 100, 100});
        outer.AddComponent<CanvasGroup>().alpha = 0.5f;
        auto& inner = Widget(s, outer, "Inner", {0, 0, 50, 50});
        inner.AddComponent<CanvasGroup>().alpha = 0.4f;
        leaf = &Widget(s, inner, "Leaf", {0, 0, 10, 10});
        sibling = &Widget(s, outer, "Sibling", {50, 0, 50, 50});
        plain = &Widget(s, canvas, "Plain", {0, 0, 10, 10});
    });
    // Counts the matches, because the loop alone would pass without checking anything if the walk
    // left a widget out.
    int seen = 0;
    for (const WidgetNode& n : CanvasWalker::Collect(scene, {1600, 900})) {
        if (n.object == leaf) {
            // Root 0.5 × outer 0.5 × inner 0.4 = 0.1; the sibling skips the inner factor and stays
            // at 0.25.
            EXPECT_FLOAT_EQ(n.alpha, 0.1f);
            ++seen;
        } else if (n.object == sibling) {
            EXPECT_FLOAT_EQ(n.alpha, 0.25f) << "a sibling of a group is not faded by it";
            ++seen;
        } else if (n.object == plain) {
            EXPECT_FLOAT_EQ(n.alpha, 0.5f);
            ++seen;
        }
    }
    EXPECT_EQ(seen, 3);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*leaf), 0.1f);
}

}  // namespace
}  // namespace kl::test
