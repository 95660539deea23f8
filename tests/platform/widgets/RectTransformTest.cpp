/*
 * Checks how anchors, pivots, offsets and scale turn into pixel rectangles, and how content is
 * placed inside a box. The layout fixture loads one canvas with several anchoring styles. Its test
 * then compares each widget's queried rectangle, and the one found by the canvas walk, with
 * numbers worked out by hand at two screen shapes. The text anchor test needs no scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/input/UiRaycast.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/TextAnchor.h"
#include "platform/widgets/WidgetFixture.h"

namespace kl::test {
namespace {

class LayoutTest : public WidgetTest {
protected:
    void SetUp() override {
        Load([](Scene& s) {
            auto& canvas = Root(s, "UI");
            auto add = [&](Object& parent, const char* name) -> RectTransform& {
                return s.CreateObject(name, &parent).AddComponent<RectTransform>();
            };
            auto& corner = add(canvas, "TopRight");
            // The widget's own top-right corner hangs from the canvas's. At 1600 × 900 that corner
            // is at (1580, 870), so the bottom-left is (1380, 770).
            corner.anchorMin = corner.anchorMax = corner.pivot = {1.0f, 1.0f};
            corner.anchoredPosition = {-20.0f, -30.0f};
            corner.sizeDelta = {200.0f, 100.0f};

            auto& inset = add(canvas, "Inset");
            inset.Stretch();
            // With stretched anchors sizeDelta is added to the parent's size: 1600 − 100 = 1500
            // wide and 900 − 50 = 850 high, leaving margins of 50 and 25.
            inset.sizeDelta = {-100.0f, -50.0f};

            auto& bar = add(canvas, "BottomBar");
            // Anchors spread only along x, so the width follows the canvas while the height stays
            // 120 units.
            bar.anchorMin = {0.0f, 0.0f};
            bar.anchorMax = {1.0f, 0.0f};
            bar.pivot = {0.5f, 0.0f};
            bar.anchoredPosition = {0.0f, 10.0f};
            bar.sizeDelta = {0.0f, 120.0f};

            for (const char* name : {"Panel", "Grown"}) {
                auto& panel = add(canvas, name);
                panel.sizeDelta = {400.0f, 300.0f};
                auto& child = add(*s.Find(std::string("UI/") + name), "Child");
                // Hangs from the panel's top-left corner, (600, 600) at one pixel per unit: 10
                // right and 10 down puts the top at 590 and the bottom at 540.
                child.anchorMin = child.anchorMax = child.pivot = {0.0f, 1.0f};
                child.anchoredPosition = {10.0f, -10.0f};
                child.sizeDelta = {100.0f, 50.0f};
            }
            // Doubling about the centre (800, 450) moves the panel's top-left to (400, 750). The
            // child's offset doubles too, so its top is at 730 and its bottom at 630.
            s.Find("UI/Grown")->SetLocalScale({2.0f, 2.0f, 1.0f});
            s.CreateObject("Loose").AddComponent<RectTransform>();
        });
    }
};

TEST_F(LayoutTest, AnchoredRectsAtTwoAspectRatios) {
    struct Case {
        const char* path;
        Vec2 screen;
        Rect expected;  // pixels, origin bottom-left
    };
    // 1600 × 900 is one pixel per unit; 2400 × 1080 is a 2000 × 900 canvas at 1.2 px per unit.
    const Case cases[] = {
        {"UI/TopRight", {1600, 900}, {1380, 770, 200, 100}},
        {"UI/TopRight", {2400, 1080}, {2136, 924, 240, 120}},
        {"UI/Inset", {1600, 900}, {50, 25, 1500, 850}},
        {"UI/Inset", {2400, 1080}, {60, 30, 2280, 1020}},
        {"UI/BottomBar", {1600, 900}, {0, 10, 1600, 120}},
        {"UI/BottomBar", {2400, 1080}, {0, 12, 2400, 144}},
        {"UI/Panel", {1600, 900}, {600, 300, 400, 300}},
        {"UI/Panel/Child", {1600, 900}, {610, 540, 100, 50}},
        {"UI/Panel/Child", {2400, 1080}, {972, 648, 120, 60}},
        // Scale grows a widget and its children about its pivot.
        {"UI/Grown", {1600, 900}, {400, 150, 800, 600}},
        {"UI/Grown/Child", {1600, 900}, {420, 630, 200, 100}},
        {"UI/Grown/Child", {2400, 1080}, {744, 756, 240, 120}},
    };
    Scene& scene = *engine->ActiveScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " at " + std::to_string(int(c.screen.x)));
        // ScreenRect is given no screen size, so the fake renderer must report the same one that
        // is passed to the walk below.
        renderer->screen = c.screen;
        const auto rect = ScreenRect(*scene.Find(c.path));
        // Stops here on an empty result, since the next line dereferences it.
        ASSERT_TRUE(rect);
        ExpectRect(*rect, c.expected);

        // Drawing walks the same layout as the query.
        bool seen = false;
        for (const WidgetNode& n : CanvasWalker::Collect(scene, c.screen)) {
            if (n.object != scene.Find(c.path)) continue;
            seen = true;
            ExpectRect(n.screenRect, c.expected);
        }
        EXPECT_TRUE(seen);
    }
    EXPECT_FALSE(ScreenRect(*scene.Find("Loose"))) << "a rect outside any canvas has no place";
}

TEST(TextAnchorTest, PlacesContentInEachOfTheNinePositions) {
    const Rect box{10.0f, 20.0f, 100.0f, 50.0f};
    const Vec2 size{20.0f, 10.0f};
    // Listed by enum value: rows from top to bottom, left to right in each. Index 4 is the middle:
    // x = 10 + (100 − 20) / 2 = 50, y = 20 + (50 − 10) / 2 = 40.
    const Vec2 expected[9] = {{10, 60}, {50, 60}, {90, 60}, {10, 40}, {50, 40},
                              {90, 40}, {10, 20}, {50, 20}, {90, 20}};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const Rect r = PlaceByAnchor(box, size, static_cast<TextAnchor>(i));
        ExpectRect(r, {expected[i].x, expected[i].y, 20.0f, 10.0f});
    }
    // A point box: the anchor's corner of the content sits on the point.
    ExpectRect(PlaceByAnchor({5, 5, 0, 0}, size, TextAnchor::UpperRight), {-15, -5, 20, 10});
}

}  // namespace
}  // namespace kl::test
