/*
 * Checks how mouse and touch input turns into button presses and clicks. The fixture builds a
 * canvas with one button whose callback raises a counter, and its Mouse and Touch helpers each
 * play one whole frame: open a new input frame, record the pointer, let the router process it. A
 * press outlives its frame, so a click normally takes two helper calls, one down and one up. The
 * tests then read the counter, the button's pressed state and the router's pressed button.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetFixture.h"

namespace kl::test {
namespace {

constexpr Vec2 kScreen{1600.0f, 900.0f};  // one pixel per canvas unit
// The button spans x 100 to 300 and y 100 to 200, so (150, 150) falls inside it and (500, 500)
// outside on both axes.
constexpr Vec2 kOnButton{150.0f, 150.0f};
constexpr Vec2 kOffButton{500.0f, 500.0f};

/// A canvas with one button at (100, 100) 200 × 100 that counts its clicks.
class PointerRouterTest : public WidgetTest {
protected:
    // The builder runs before Load returns, so canvas and button are set once SetUp ends. All
    // three pointers refer to objects owned by the engine's scene.
    void SetUp() override {
        scene = &Load([this](Scene& s) {
            canvas = &Root(s, "UI");
            auto& o = Widget(s, *canvas, "Btn", {100, 100, 200, 100});
            o.AddComponent<Image>("button");
            button = &o.AddComponent<Button>([this] { ++clicks; });
        });
    }
    // NewFrame has to come before the events, so that they belong to the frame Process reads.
    // Calling this twice with `down` true plays a button held over two frames.
    void Mouse(Vec2 at, bool down) {
        input.NewFrame();
        input.SetMousePosition(at);
        input.SetMouseButton(down);
        router.Process(*scene, input, kScreen);
    }
    // Lifting a finger passes no position, so `at` only matters when `down` is true.
    void Touch(int id, Vec2 at, bool down) {
        input.NewFrame();
        if (down)
            input.TouchDown(id, at);
        else
            input.TouchUp(id);
        router.Process(*scene, input, kScreen);
    }
    /// A panel drawn after the button, over it.
    Object& Cover() {
        // Created after the button under the same canvas and stretched to fill it, so it also
        // covers kOnButton.
        auto& panel = scene->CreateObject("Panel", canvas);
        auto& rt = panel.AddComponent<RectTransform>();
        rt.Stretch();
        panel.AddComponent<Image>("panel");
        return panel;
    }

    Scene* scene = nullptr;
    Object* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Input input;
    PointerRouter router;
};

TEST_F(PointerRouterTest, ClickNeedsPressAndReleaseOverTheSameInteractableButton) {
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        bool interactable;
        int clicks;
    };
    const Case cases[] = {
        {"press and release inside", kOnButton, kOnButton, true, 1},
        {"press inside, release outside", kOnButton, kOffButton, true, 0},
        {"press outside, release inside", kOffButton, kOnButton, true, 0},
        {"not interactable", kOnButton, kOnButton, false, 0},
    };
    // The cases share one button and router; each ends with a release, so no press carries over
    // into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->interactable = c.interactable;
        Mouse(c.press, true);
        Mouse(c.release, false);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button->IsPressed());
    }
}

TEST_F(PointerRouterTest, ButtonIsPressedWhileHeldAndTouchesClickToo) {
    Mouse(kOnButton, true);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(router.Pressed(*scene), button);
    Mouse(kOnButton, true);
    EXPECT_TRUE(button->IsPressed()) << "still held the next frame";
    EXPECT_EQ(clicks, 0) << "no click before the release";
    Mouse(kOnButton, false);
    EXPECT_EQ(clicks, 1);

    // The counter is not reset here: the mouse click left it at 1, and the first finger's release
    // brings it to 2.
    Touch(7, kOnButton, true);
    EXPECT_TRUE(button->IsPressed());
    Touch(8, kOffButton, true);  // a second finger does not take over
    Touch(8, kOffButton, false);
    EXPECT_EQ(clicks, 1);
    Touch(7, kOnButton, false);
    EXPECT_EQ(clicks, 2);
}

// A touchpad's tap and a quick tap on glass land and lift between two frames: one click, and
// nothing held after it.
TEST_F(PointerRouterTest, APressAndReleaseWithinOneFrameIsOneClick) {
    // Each tap records both edges with no NewFrame between them. By the time Process runs the
    // pointer is already up, so looking only at its current state would miss the click.
    const struct {
        const char* name;
        std::function<void(Input&)> tap;
    } cases[] = {
        {"mouse",
         [](Input& in) {
             in.SetMousePosition(kOnButton);
             in.SetMouseButton(true);
             in.SetMouseButton(false);
         }},
        {"touch",
         [](Input& in) {
             in.TouchDown(4, kOnButton);
             in.TouchUp(4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        input.NewFrame();
        c.tap(input);
        router.Process(*scene, input, kScreen);
        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(button->IsPressed());
        EXPECT_EQ(router.Pressed(*scene), nullptr);
        // A frame without new events must not repeat the click.
        input.NewFrame();
        router.Process(*scene, input, kScreen);
        EXPECT_EQ(clicks, 1) << "once";
        Mouse(kOnButton, true);  // the next press is taken as usual
        Mouse(kOnButton, false);
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(PointerRouterTest, WhatLiesOverTheButtonDecides) {
    struct Case {
        const char* name;
        bool blocks;  // the cover's CanvasGroup
        int clicks;
    };
    for (const Case& c : {Case{"a panel over the button takes the press", true, 0},
                          Case{"a panel that lets rays through does not", false, 1}}) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        Object& panel = Cover();
        panel.AddComponent<CanvasGroup>().blocksRaycasts = c.blocks;
        Mouse(kOnButton, true);
        Mouse(kOnButton, false);
        EXPECT_EQ(clicks, c.clicks);
        panel.SetActive(false);  // hidden objects take nothing: the next case starts clean
    }
    // A label on the button passes the press up to it.
    auto& label = scene->CreateObject("Label", &button->GetObject());
    // The stretched label lies over kOnButton, and raycastTarget makes it the object that is hit.
    // The click therefore has to reach the button through its parent link.
    label.AddComponent<RectTransform>().Stretch();
    label.AddComponent<Text>("OK").raycastTarget = true;
    clicks = 0;
    Mouse(kOnButton, true);
    Mouse(kOnButton, false);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, GroupsThatAreNotInteractableAndHiddenButtonsDoNotClick) {
    // The group sits on the canvas, so this checks that it also governs the button below it in the
    // tree.
    auto& group = canvas->AddComponent<CanvasGroup>();
    group.interactable = false;
    Mouse(kOnButton, true);
    EXPECT_FALSE(button->IsPressed());
    Mouse(kOnButton, false);
    EXPECT_EQ(clicks, 0);
    group.interactable = true;

    Mouse(kOnButton, true);
    button->GetObject().SetActive(false);
    // This frame, processed while the button is hidden, is what drops the press. The button is
    // visible again before the release, so a press that had survived would count as a click.
    Mouse(kOnButton, true);
    button->GetObject().SetActive(true);
    Mouse(kOnButton, false);
    EXPECT_EQ(clicks, 0) << "hidden while held lets go without a click";
}

}  // namespace
}  // namespace kl::test
