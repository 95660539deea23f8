/*
 * Checks which objects lie under a screen point and where widgets and world sprites appear on
 * screen. The fixture overlaps two sprites and three widgets around one area, differing in layer,
 * sort order and whether they carry a graphic. The tests probe points chosen so that a known
 * subset lies beneath, and hide or turn objects to see the answer change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/UiRaycast.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/WidgetFixture.h"

namespace kl::test {
namespace {

/// 1600 × 900 screen; the main camera shows 90 units high (10 px per unit) centred on (0, 0).
class UiRaycastTest : public WidgetTest {
protected:
    void SetUp() override {
        // 40 × 40 px at 2 px per unit: 20 × 20 units, 200 × 200 screen pixels.
        renderer->sprites["pad"] = SpriteFrame{{40.0f, 40.0f}, 2.0f, {0.5f, 0.5f}};
        scene = &Load([this](Scene& s) {
            auto& cam = s.CreateObject("Camera").AddComponent<Camera>();
            cam.orthographicSize = 45.0f;
            pad = &s.CreateObject("Pad");
            pad->SetLayer("UI");
            pad->SetPosition({-50.0f, -30.0f, 0.0f});  // pixels 200–400 × 50–250
            pad->AddComponent<SpriteRenderer>("pad", 10);
            // Same sprite and place as the pad, but with a lower sort order and not put on the
            // "UI" layer, so it separates the two kinds of query.
            auto& backdrop = s.CreateObject("Backdrop");
            backdrop.SetPosition({-50.0f, -30.0f, 0.0f});
            backdrop.AddComponent<SpriteRenderer>("pad", 0);

            auto& canvas = Root(s, "Canvas");
            under = &Widget(s, canvas, "Under", {200, 100, 200, 100});
            over = &Widget(s, canvas, "Over", {250, 120, 200, 100});
            // Covers exactly the same area as Over and comes later, but has neither a graphic nor
            // the "UI" layer, so it must not win any query.
            other = &Widget(s, canvas, "Other", {250, 120, 200, 100});
            for (Object* o : {under, over})
                o->SetLayer("UI");
            under->AddComponent<Image>("button");
            over->AddComponent<Button>();
        });
    }
    Scene* scene = nullptr;
    Object* pad = nullptr;
    Object* under = nullptr;
    Object* over = nullptr;
    Object* other = nullptr;
};

TEST_F(UiRaycastTest, RaycastAllListsTheLayersHitsTopmostFirst) {
    EXPECT_EQ(UiRaycastAll(*scene, {300, 150}, "UI"), (std::vector<Object*>{over, under, pad}));
    // y = 110 is below Over, which starts at 120, but inside Under, which starts at 100.
    EXPECT_EQ(UiRaycastAll(*scene, {300, 110}, "UI"), (std::vector<Object*>{under, pad}));
    // y = 60 is below both widgets, leaving only the sprites.
    EXPECT_EQ(UiRaycastAll(*scene, {300, 60}, "UI"), (std::vector<Object*>{pad}))
        << "the backdrop is on another layer";
    EXPECT_EQ(UiRaycastAll(*scene, {1000, 800}, "UI"), std::vector<Object*>{});
    over->SetActive(false);
    EXPECT_EQ(UiRaycastAll(*scene, {300, 150}, "UI"), (std::vector<Object*>{under, pad}))
        << "hidden objects are not hit";
}

TEST_F(UiRaycastTest, TopmostIsTheLastDrawnPointerTargetElseTheHighestSprite) {
    EXPECT_EQ(TopmostAt(*scene, {300, 150}), over);
    EXPECT_EQ(TopmostAt(*scene, {300, 110}), under);
    EXPECT_EQ(TopmostAt(*scene, {300, 60}), pad) << "the pad's sort order beats the backdrop";
    over->GetComponent<Button>()->GetObject().SetActive(false);
    // The point is inside Other (x 250–450, y 120–220) but right of Under and both sprites, which
    // end at x = 400. With Over hidden, nothing else could answer.
    EXPECT_EQ(TopmostAt(*scene, {430, 210}), nullptr)
        << "'Other' has no graphic, so it takes no pointer";
}

TEST_F(UiRaycastTest, ScreenRectOfWidgetsAndWorldSprites) {
    ExpectRect(*ScreenRect(*over), {250, 120, 200, 100});
    ExpectRect(*ScreenRect(*pad), {200, 50, 200, 200});
    pad->SetLocalRotation(45.0f);
    const Rect turned = *ScreenRect(*pad);
    // The diagonal of a 200-pixel square: 200 × √2 ≈ 282.84. The sprite turns about its central
    // pivot, so the centre stays at x = 300.
    EXPECT_NEAR(turned.width, 282.84f, 0.1f) << "bounds of the turned square";
    EXPECT_NEAR(turned.Center().x, 300.0f, 0.01f);
    // An object with neither a widget rectangle nor a sprite has no screen rectangle.
    EXPECT_FALSE(ScreenRect(*scene->Find("Camera")));
}

}  // namespace
}  // namespace kl::test
