/*
 * Checks that the pad's buttons stay on the screen and clear of each other, the goals and the
 * kick-off spots on three screen shapes. World areas are projected through the match camera and
 * buttons are located on the canvas, which puts both in pixels of the same screen, where
 * rectangles can be compared. The projection depends on where the camera stands, so the test lets
 * it settle before taking the areas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/PitchGeometry.h"
#include "gameplay/PlayFixture.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/widgets/CanvasWalker.h"

namespace {

using Brivo::Kickline::Gameplay::PitchGeometry;

struct ScreenCase {
    const char* name;
    kl::Vec2 screen;
};

/// The pad laid out on a screen shape, against the places of play the match camera shows there.
class PadLayout : public PlayFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // A character stands about 16 units tall and 10 wide; a goal's frame runs from its line to
    // the back of the net, up to the top of the bar.
    static constexpr float kCharacterHalfWidth = 5.0f;
    static constexpr float kCharacterHeight = 16.0f;

    struct Area {
        std::string name;
        kl::Rect rect;
    };

    // Takes two opposite corners in either order. The left goal passes its line first and its
    // back, which lies further left, second, so the minimum and the absolute difference are needed
    // to get the lower corner and a positive size.
    kl::Rect Project(kl::Vec2 worldMin, kl::Vec2 worldMax) {
        const kl::Camera& camera = *kl::Camera::Main(*game->Engine().ActiveScene());
        const kl::Vec2 a = camera.WorldToScreen(worldMin, GetParam().screen);
        const kl::Vec2 b = camera.WorldToScreen(worldMax, GetParam().screen);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    std::vector<Area> PlacesOfPlay() {
        std::vector<Area> out;
        for (const float side : {-1.0f, 1.0f}) {
            // Both ends are moved out by one unit, so the tested area is slightly larger than the
            // goal itself.
            const float line = side * (PitchGeometry::kGoalLine - 1.0f);
            const float back = side * (PitchGeometry::kGoalBack + 1.0f);
            out.push_back({side < 0 ? "left goal" : "right goal",
                           Project({line, 0.0f}, {back, PitchGeometry::kCrossbar + 1.0f})});
            const float x = side * PitchGeometry::kRestartX;
            out.push_back({side < 0 ? "side 1 kick-off" : "side 2 kick-off",
                           Project({x - kCharacterHalfWidth, 0.0f},
                                   {x + kCharacterHalfWidth, kCharacterHeight})});
        }
        return out;
    }
    // Strict comparisons let edges touch: a rectangle from 0 to 100 and another from 100 to 200
    // don't overlap.
    static bool Overlap(const kl::Rect& a, const kl::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
};

TEST_P(PadLayout, NoButtonCoversAGoalOrAKickOffSpot) {
    StartPlay(7, 1, -1);
    Seconds(2.0);  // the camera has settled on its spot
    const kl::Vec2 screen = GetParam().screen;
    Joystick& pad = Pad();
    const std::vector<JoystickButton*> buttons{pad.Button_Left, pad.Button_Right, pad.ButtonA,
                                               pad.ButtonB, pad.ButtonC};
    const std::vector<Area> places = PlacesOfPlay();
    std::vector<kl::Rect> seen;
    for (const JoystickButton* b : buttons) {
        const auto node = kl::CanvasWalker::Locate(b->GetObject(), screen);
        // Stops here if the button could not be located, since the result is dereferenced next and
        // must not be empty.
        ASSERT_TRUE(node.has_value()) << b->GetObject().Name();
        const kl::Rect r = node->screenRect;
        // The desktop gives no safe-area insets: the whole screen is safe.
        EXPECT_GE(r.x, 0.0f) << b->GetObject().Name();
        EXPECT_GE(r.y, 0.0f) << b->GetObject().Name();
        EXPECT_LE(r.x + r.width, screen.x) << b->GetObject().Name();
        EXPECT_LE(r.y + r.height, screen.y) << b->GetObject().Name();
        for (const Area& place : places)
            EXPECT_FALSE(Overlap(r, place.rect))
                << b->GetObject().Name() << " covers " << place.name;
        // Comparing with the buttons already seen tests each pair once, ten pairs for five
        // buttons.
        for (const kl::Rect& other : seen)
            EXPECT_FALSE(Overlap(r, other)) << b->GetObject().Name() << " overlaps another button";
        seen.push_back(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PadLayout,
                         ::testing::Values(ScreenCase{"FourByThree", {1024.0f, 768.0f}},
                                           ScreenCase{"SixteenByNine", {1280.0f, 720.0f}},
                                           ScreenCase{"TwentyByNine", {2400.0f, 1080.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
