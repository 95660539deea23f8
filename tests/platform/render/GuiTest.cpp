/*
 * Checks the order and the pixels of boxes queued through the immediate-mode Gui. The order test
 * fills a Gui directly and reads its queue without drawing. The drawing tests hand a callback to
 * Paint, which builds a scene with a GuiPainter in it and draws one frame; OnGui then runs the
 * callback on the renderer's Gui, and the test reads the captured pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Gui.h"
#include "platform/render/RenderFixture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace kl::test {
namespace {

TEST(GuiOrderTest, HigherDepthDrawsFirstAndTiesKeepCallOrder) {
    Gui gui;
    gui.BeginFrame({100.0f, 50.0f});
    gui.DrawTexture({}, "a", {}, 0.0f);
    gui.DrawTexture({}, "b", {}, 5.0f);
    gui.DrawTexture({}, "c", {}, 0.0f);
    gui.DrawTexture({}, "d", {}, -1.0f);
    gui.DrawTexture({}, "e", {}, 5.0f);
    // Depth 5 comes first as b, e, then depth 0 as a, c, and last d at -1.
    std::string order;
    for (const auto* c : gui.DrawOrder())
        order += c->texture;
    EXPECT_EQ(order, "beacd");
    EXPECT_EQ(gui.ScreenSize(), (Vec2{100.0f, 50.0f}));
    gui.BeginFrame({10.0f, 10.0f});
    EXPECT_TRUE(gui.Commands().empty()) << "a new frame forgets the last one's boxes";
}

/// Queues boxes from OnGui through the renderer's Gui, as a game component does.
class GuiPainter : public Component {
public:
    explicit GuiPainter(std::function<void(Gui&)> paint) : m_Paint(std::move(paint)) {}
    void OnGui() override { m_Paint(Ctx().renderer()->GetGui()); }

private:
    std::function<void(Gui&)> m_Paint;
};

class GuiDrawTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddSolid("red", 2, 2, kRed);
        assets.AddSolid("green", 2, 2, kGreen);
        assets.AddSprite("halves", 4, 2, [](int x, int) { return x < 2 ? kRed : kGreen; });
        Open(100, 80);
    }
    void Paint(std::function<void(Gui&)> paint) {
        Load([&](Scene& s) {
            // A full-screen canvas: the immediate-mode pass must land on top of it.
            auto& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            auto& fill = s.CreateObject("Fill", &canvas);
            fill.AddComponent<RectTransform>().Stretch();
            // The test pictures are red and green, so a blue pixel means that no Gui box was drawn
            // there.
            fill.AddComponent<Image>("", Color{0.0f, 0.0f, 1.0f, 1.0f});
            // Moves from Paint's own parameter, so the scene function works for one build, while
            // Paint is still running. Loading the scene again takes another Paint.
            s.CreateObject("Gui").AddComponent<GuiPainter>(std::move(paint));
        });
        Frame();
    }
};

TEST_F(GuiDrawTest, BoxesUseTopLeftPixelsOverTheCanvases) {
    Paint([](Gui& gui) { gui.DrawTexture({10.0f, 20.0f, 30.0f, 40.0f}, "red"); });
    const Rgba blue{0, 0, 255, 255};
    EXPECT_EQ(Pixel(11, 21), kRed);
    EXPECT_EQ(Pixel(38, 58), kRed);
    EXPECT_EQ(Pixel(11, 18), blue) << "above the box";
    EXPECT_EQ(Pixel(11, 61), blue) << "below the box";
    EXPECT_EQ(Pixel(8, 30), blue);
    EXPECT_EQ(Pixel(41, 30), blue);
}

TEST_F(GuiDrawTest, LowerDepthEndsUpOnTop) {
    struct Case {
        float redDepth;
        float greenDepth;  // green is queued after red
        Rgba top;
    };
    for (const Case& c :
         {Case{1.0f, 0.0f, kGreen}, Case{0.0f, 1.0f, kRed}, Case{2.0f, 2.0f, kGreen}}) {
        SCOPED_TRACE(std::to_string(c.redDepth) + " vs " + std::to_string(c.greenDepth));
        // The callback stays in the loaded scene and refers to c, so its frames must be drawn
        // before the loop ends. Paint draws its one before returning.
        Paint([&](Gui& gui) {
            gui.DrawTexture({0.0f, 0.0f, 50.0f, 50.0f}, "red", {}, c.redDepth);
            gui.DrawTexture({0.0f, 0.0f, 50.0f, 50.0f}, "green", {}, c.greenDepth);
        });
        EXPECT_EQ(Pixel(25, 25), c.top);
    }
}

TEST_F(GuiDrawTest, TextureWindowTintAndMissingPictures) {
    Paint([](Gui& gui) {
        // The window starts halfway across and is half as wide: columns 2 and 3 of 4, both green,
        // stretched over 40 pixels.
        gui.DrawTextureWindow({0.0f, 0.0f, 40.0f, 40.0f}, "halves", {0.5f, 0.0f, 0.5f, 1.0f});
        // The tint multiplies red down to black, which also differs from the blue canvas, so it
        // proves that the path found a picture.
        gui.DrawTexture({50.0f, 0.0f, 40.0f, 40.0f}, "sprites/red.png", {0.0f, 0.0f, 0.0f, 1.0f});
        gui.DrawTexture({0.0f, 40.0f, 40.0f, 40.0f}, "no_such_picture");
    });
    EXPECT_EQ(Pixel(2, 20), kGreen) << "only the right half of the picture";
    EXPECT_EQ(Pixel(37, 20), kGreen);
    EXPECT_EQ(Pixel(70, 20), kBlack) << "a file path works as well as a sprite name; tinted";
    EXPECT_EQ(Pixel(20, 60), (Rgba{0, 0, 255, 255})) << "a missing picture draws nothing";
}

}  // namespace
}  // namespace kl::test
