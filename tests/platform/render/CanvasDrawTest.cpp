#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMesh.h"

namespace kl::test {
namespace {

// Black adds nothing to what is blended over it, so a faded white widget shows its opacity
// directly as a grey level.
constexpr Rgba kBackground{0, 0, 0, 255};

/// A 90 × 90 screen: the canvas is 900 × 900 units, 10 units per pixel.
class CanvasDrawTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddSolid("white", 2, 2, kWhite);
        // Top row red | green, bottom row blue | white.
        assets.AddSprite("quarters", 4, 4, [](int x, int y) {
            // Here y counts down from the picture's top row, the opposite of PixelUp and of uv
            // coordinates.
            if (y < 2) return x < 2 ? kRed : kGreen;
            return x < 2 ? kBlue : kWhite;
        });
        assets.AddSprite("wide", 4, 2, [](int, int) { return kRed; });
        // 6 × 6 with 2-pixel borders: red corners, green edges, blue centre.
        assets.AddSprite(
            "framed", 6, 6,
            [](int x, int y) {
                // Columns 0, 1, 4 and 5 are border and 2 and 3 are middle, and the same goes for
                // rows. A pixel in both borders is a corner, in just one an edge.
                const bool edgeX = x < 2 || x >= 4;
                const bool edgeY = y < 2 || y >= 4;
                if (edgeX && edgeY) return kRed;
                if (edgeX || edgeY) return kGreen;
                return kBlue;
            },
            1.0f, {0.5f, 0.5f}, nlohmann::json{2, 2, 2, 2});
        Open(90, 90);
    }
    static Object& Root(Scene& s, const std::string& name, int sortOrder = 0) {
        auto& o = s.CreateObject(name);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    /// A widget at `r` (canvas units, bottom-left) of its parent.
    static Object& Widget(Scene& s, Object& parent, const std::string& name, Rect r) {
        auto& o = s.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        // With both anchors on the same point, sizeDelta is the widget's full size. With the pivot
        // at the bottom-left as well, anchoredPosition is simply the offset of that corner from
        // the parent's.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        return o;
    }
    static Object& Fill(Scene& s, Object& parent, const std::string& name, Rect r, Color c) {
        auto& o = Widget(s, parent, name, r);
        o.AddComponent<Image>("", c);
        return o;
    }
};

TEST_F(CanvasDrawTest, ImageFillsItsRectOverTheWorld) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f);
        // The sprite sits at the middle of the view with a high sort order. It has to stay visible
        // where the box does not cover it, which shows that the canvas leaves the rest of the
        // world alone.
        s.CreateObject("World").AddComponent<SpriteRenderer>("white", 100);
        auto& canvas = Root(s, "UI");
        Fill(s, canvas, "Box", {100, 200, 300, 100}, {1, 0, 0, 1});
    });
    Frame();
    // Canvas (100, 200) + 300 × 100 is pixels x 10–40, y 20–30 from the bottom.
    EXPECT_EQ(PixelUp(11, 21), kRed);
    // The probes stay a pixel or two away from the box's borders, so rounding at an edge cannot
    // decide the result.
    EXPECT_EQ(PixelUp(38, 28), kRed);
    EXPECT_EQ(PixelUp(8, 25), kBackground);
    EXPECT_EQ(PixelUp(42, 25), kBackground);
    EXPECT_EQ(PixelUp(25, 31), kBackground);
    EXPECT_EQ(PixelUp(45, 45), kWhite) << "a canvas draws over even a high sort order sprite";
}

TEST_F(CanvasDrawTest, CanvasesDrawBySortOrderAndChildrenAfterParents) {
    struct Case {
        const char* name;
        int firstOrder;
        int secondOrder;
        Rgba top;
    };
    // The first canvas is red with a blue child; the second, added later, is green.
    const Case cases[] = {
        {"higher order on top", 2, 1, kBlue},
        {"lower order below", 1, 2, kGreen},
        {"ties keep the order added", 0, 0, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](Scene& s) {
            auto& first = Root(s, "First", c.firstOrder);
            Fill(s, first, "Red", {0, 0, 900, 900}, {1, 0, 0, 1});
            // Exactly covers its parent, so red would show only if a parent were drawn after its
            // child.
            Fill(s, *first.Find("Red"), "Blue", {0, 0, 900, 900}, {0, 0, 1, 1});
            auto& second = Root(s, "Second", c.secondOrder);
            Fill(s, second, "Green", {0, 0, 900, 900}, {0, 1, 0, 1});
        });
        Frame();
        // In the first case blue has to beat both its own parent and the other canvas, though that
        // one was added later. With equal orders the later canvas wins.
        EXPECT_EQ(PixelUp(45, 45), c.top);
    }
}

TEST_F(CanvasDrawTest, HiddenCanvasesAndWidgetsDoNotDraw) {
    Object* canvas = nullptr;
    Object* box = nullptr;
    Load([&](Scene& s) {
        canvas = &Root(s, "UI");
        Fill(s, *canvas, "Left", {0, 0, 450, 900}, {1, 0, 0, 1});
        box = &Fill(s, *canvas, "Right", {450, 0, 450, 900}, {0, 1, 0, 1});
        Fill(s, *box, "RightChild", {0, 0, 450, 450}, {0, 0, 1, 1});
    });
    // Hidden after loading, so the drawing has to follow the current state and not the one the
    // scene was built with.
    box->SetActive(false);
    Frame();
    EXPECT_EQ(PixelUp(20, 45), kRed);
    // This pixel lies inside RightChild, which covers x 45 to 90 and y 0 to 45 and is still active
    // itself.
    EXPECT_EQ(PixelUp(70, 20), kBackground) << "a hidden widget hides its children too";
    canvas->SetActive(false);
    Frame();
    EXPECT_EQ(PixelUp(20, 45), kBackground);
}

TEST_F(CanvasDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Load([&](Scene& s) {
        auto& canvas = Root(s, "UI");
        auto& outer = Widget(s, canvas, "Outer", {0, 0, 900, 900});
        outer.AddComponent<CanvasGroup>().alpha = 0.5f;
        Fill(s, outer, "Half", {0, 0, 450, 900}, {1, 1, 1, 1});
        auto& inner = Widget(s, outer, "Inner", {450, 0, 450, 900});
        inner.AddComponent<CanvasGroup>().alpha = 0.5f;
        Fill(s, inner, "Quarter", {0, 0, 450, 900}, {1, 1, 1, 1});
    });
    Frame();
    // Half of 255 is 127.5, about 128. Inside the inner group the factors multiply to 0.5 × 0.5 =
    // 0.25, which gives about 64. Near leaves room for rounding.
    EXPECT_TRUE(Near(PixelUp(20, 45), Rgba{128, 128, 128, 255})) << PixelUp(20, 45);
    EXPECT_TRUE(Near(PixelUp(70, 45), Rgba{64, 64, 64, 255})) << PixelUp(70, 45);
}

TEST_F(CanvasDrawTest, ButtonLooksDarkerWhileHeldAndFadedWhenNotInteractable) {
    struct Case {
        const char* name;
        bool pressed;
        bool interactable;
        Rgba look;  // a white image over black
    };
    // Over black, a held button keeps about 78 % of its white (199 of 255) and one that is not
    // interactable about 39 % (99 of 255).
    const Case cases[] = {
        {"idle", false, true, kWhite},
        {"held", true, true, {199, 199, 199, 255}},
        {"not interactable", false, false, {99, 99, 99, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* button = nullptr;
        Load([&](Scene& s) {
            auto& canvas = Root(s, "UI");
            auto& o = Fill(s, canvas, "Btn", {0, 0, 900, 900}, {1, 1, 1, 1});
            button = &o.AddComponent<Button>();
        });
        // Both are set between loading and drawing, so the look has to come from the button's
        // state at the time of the frame. Each case loads a new scene, so the pointer must be
        // taken afresh.
        button->SetPressed(c.pressed);
        button->interactable = c.interactable;
        Frame();
        EXPECT_TRUE(Near(PixelUp(45, 45), c.look)) << PixelUp(45, 45);
    }
}

// A button that cannot be pressed looks it as a whole: its icon and label are dimmed with its
// face, and look as they did once it can be pressed again.
TEST_F(CanvasDrawTest, ADisabledButtonsIconAndLabelAreDimmedWithItsFace) {
    struct Case {
        const char* what;
        bool buttonInteractable;
        bool groupInteractable;  // a group above the button
        bool dimmed;
    };
    const Case cases[] = {
        {"interactable", true, true, false},
        {"not interactable", false, true, true},
        {"in a group that is not interactable", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* button = nullptr;
        Load([&](Scene& s) {
            auto& canvas = Root(s, "UI");
            auto& group = Widget(s, canvas, "Group", {0, 0, 900, 900});
            group.AddComponent<CanvasGroup>().interactable = c.groupInteractable;
            // A black face, so what the icon and label look like shows over black.
            auto& o = Fill(s, group, "Btn", {0, 0, 900, 900}, {0, 0, 0, 1});
            button = &o.AddComponent<Button>();
            Fill(s, o, "Icon", {0, 0, 450, 900}, {1, 1, 1, 1});
            auto& label = Widget(s, o, "Label", {450, 0, 450, 900});
            auto& text = label.AddComponent<Text>("I", 800);
            text.color = {1, 1, 1, 1};
            text.bestFit = false;
        });
        button->interactable = c.buttonInteractable;
        Frame();
        const Rgba icon = PixelUp(20, 45);
        Uint8 label = 0;  // the label's brightest pixel
        for (int y = 0; y < 90; ++y)
            for (int x = 46; x < 90; ++x)
                label = std::max(label, PixelUp(x, y).r);
        if (c.dimmed) {
            EXPECT_LT(icon.r, 128) << icon;
            EXPECT_LT(label, 128);
        } else {
            EXPECT_EQ(icon, kWhite);
            EXPECT_GT(label, 240);
        }
    }
}

TEST_F(CanvasDrawTest, RawImageShowsItsUvWindow) {
    struct Case {
        Rect uv;
        Rgba left;
        Rgba right;
    };
    // "quarters": top row red | green, bottom row blue | white (uv origin is bottom-left).
    const Case cases[] = {
        {{0.0f, 0.5f, 0.5f, 0.5f}, kRed, kRed},
        {{0.5f, 0.5f, 0.5f, 0.5f}, kGreen, kGreen},
        {{0.0f, 0.0f, 1.0f, 0.5f}, kBlue, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.uv.x) + "," + std::to_string(c.uv.y));
        Load([&](Scene& s) {
            auto& canvas = Root(s, "UI");
            // RawImage is given the picture's path, while Image takes the bare sprite name. In the
            // third case the window is the full width and the lower half, so blue shows on the
            // left and white on the right.
            Widget(s, canvas, "Raw", {0, 0, 900, 900})
                .AddComponent<RawImage>("sprites/quarters.png")
                .uvRect = c.uv;
        });
        Frame();
        // Both probes lie well away from the seam at pixel 45, where scaling could mix the two
        // colours.
        EXPECT_TRUE(Near(PixelUp(10, 45), c.left)) << PixelUp(10, 45);
        EXPECT_TRUE(Near(PixelUp(80, 45), c.right)) << PixelUp(80, 45);
    }
}

TEST_F(CanvasDrawTest, PreserveAspectFitsThePictureInsideTheRect) {
    Load([&](Scene& s) {
        auto& canvas = Root(s, "UI");
        auto& o = Widget(s, canvas, "Wide", {0, 0, 900, 900});
        auto& rt = *o.GetComponent<RectTransform>();
        rt.pivot = {0.5f, 0.5f};  // the pivot also places the fitted picture
        // The anchors are still at the parent's bottom-left, so with a central pivot the widget's
        // middle goes to (450, 450) to cover the same square as before.
        rt.anchoredPosition = {450.0f, 450.0f};
        o.AddComponent<Image>("wide").preserveAspect = true;
    });
    Frame();
    // A 2:1 picture in a square: full width, half height, centred.
    EXPECT_EQ(PixelUp(45, 45), kRed);
    EXPECT_EQ(PixelUp(2, 45), kRed);
    // The fitted picture is 90 × 45 pixels, from about y = 22.5 to 67.5, so rows 80 and 10 fall in
    // the empty bands above and below it.
    EXPECT_EQ(PixelUp(45, 80), kBackground);
    EXPECT_EQ(PixelUp(45, 10), kBackground);
}

// A scale stretches the fitted picture as it stretches the rect: a picture turned about its
// vertical axis (its x scale the cosine) narrows and keeps its height.
TEST_F(CanvasDrawTest, AScaledPictureThatKeepsItsAspectStretchesWithItsRect) {
    struct Case {
        const char* what;
        Vec3 own, parent;
        int width, height;  // of the red, in pixels
    };
    const Case cases[] = {
        {"unscaled", {1, 1, 1}, {1, 1, 1}, 90, 45},
        {"turned half away", {0.5f, 1, 1}, {1, 1, 1}, 45, 45},
        {"inside a turned parent", {1, 1, 1}, {0.5f, 1, 1}, 45, 45},
        {"squashed", {1, 0.5f, 1}, {1, 1, 1}, 90, 22},
        {"grown", {0.5f, 0.5f, 1}, {1, 1, 1}, 45, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load([&](Scene& s) {
            auto& canvas = Root(s, "UI");
            // Both centred on the screen, so both scale about its middle.
            auto& holder = Widget(s, canvas, "Holder", {450, 450, 900, 900});
            holder.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
            holder.SetLocalScale(c.parent);
            auto& o = Widget(s, holder, "Wide", {450, 450, 900, 900});
            o.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
            o.SetLocalScale(c.own);
            o.AddComponent<Image>("wide").preserveAspect = true;
        });
        Frame();
        int width = 0;
        int height = 0;
        for (int i = 0; i < 90; ++i) {
            width += PixelUp(i, 45) == kRed ? 1 : 0;
            height += PixelUp(45, i) == kRed ? 1 : 0;
        }
        EXPECT_NEAR(width, c.width, 1);
        EXPECT_NEAR(height, c.height, 1);
    }
}

TEST_F(CanvasDrawTest, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    Load([&](Scene& s) {
        auto& canvas = Root(s, "UI");
        auto& image = Widget(s, canvas, "Panel", {0, 0, 600, 600}).AddComponent<Image>("framed");
        image.type = ImageType::Sliced;
        image.borderScale = 50.0f;  // a 2-pixel border is 100 canvas units: 10 pixels
    });
    Frame();
    EXPECT_TRUE(Near(PixelUp(2, 2), kRed));
    // The panel is 600 units, or 60 pixels, so this is just inside its top-right corner.
    EXPECT_TRUE(Near(PixelUp(57, 57), kRed));
    EXPECT_TRUE(Near(PixelUp(30, 3), kGreen)) << "bottom edge " << PixelUp(30, 3);
    EXPECT_TRUE(Near(PixelUp(3, 30), kGreen)) << "left edge " << PixelUp(3, 30);
    EXPECT_TRUE(Near(PixelUp(30, 30), kBlue)) << "centre " << PixelUp(30, 30);
    // Stretched as a plain image, the 2-of-6-pixel border would grow to 20 pixels and this point
    // would be red. Blue here proves that the picture was cut into slices.
    EXPECT_TRUE(Near(PixelUp(14, 14), kBlue)) << "the corner stays 10 px " << PixelUp(14, 14);
}

/// The bounding box of the pixels that are not background, origin bottom-left.
struct Ink {
    // Starts inside out, so the first pixel found sets all four sides, and left stays greater than
    // right as long as there is none. The bounds include their pixels, so right - left is one less
    // than the width. The centres mean nothing while Empty() is true.
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
    bool Empty() const { return left > right; }
    float CentreX() const { return 0.5f * static_cast<float>(left + right); }
    float CentreY() const { return 0.5f * static_cast<float>(bottom + top); }
};

class TextDrawTest : public RenderTest {
protected:
    void SetUp() override { Open(450, 450); }
    // Looks at the red channel alone, so tests must draw their text in a colour strong in red. The
    // threshold leaves out the faint smoothed rims of the letters.
    Ink FindInk() const {
        Ink ink;
        for (int y = 0; y < frame->h; ++y)
            for (int x = 0; x < frame->w; ++x)
                if (PixelUp(x, y).r > 128) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.bottom = std::min(ink.bottom, y);
                    ink.top = std::max(ink.top, y);
                }
        return ink;
    }
};

TEST_F(TextDrawTest, AlignmentPlacesTextInEachOfTheNinePositions) {
    // The rect is 600 canvas units (300 px) square at pixels 75–375; the font is 50 px.
    constexpr int kLo = 75;
    constexpr int kHi = 374;
    for (int i = 0; i < 9; ++i) {
        const auto anchor = static_cast<TextAnchor>(i);
        SCOPED_TRACE("anchor " + std::to_string(i));
        Load([&](Scene& s) {
            auto& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            auto& o = s.CreateObject("Label", &canvas);
            auto& rt = o.AddComponent<RectTransform>();
            rt.sizeDelta = {600.0f, 600.0f};
            auto& t = o.AddComponent<Text>("HH", 100.0f);
            t.color = {1, 0, 0, 1};
            t.alignment = anchor;
        });
        Frame();
        const Ink ink = FindInk();
        ASSERT_FALSE(ink.Empty());
        EXPECT_GT(ink.right - ink.left, 30) << "two capitals at 50 px";
        switch (i % 3) {
            case 0:
                EXPECT_NEAR(ink.left, kLo, 8);
                break;
            case 1:
                EXPECT_NEAR(ink.CentreX(), 225.0f, 4.0f);
                break;
            case 2:
                EXPECT_NEAR(ink.right, kHi, 8);
                break;
        }
        // Line boxes have room above capitals and below the baseline: the UI font's, at 50 px,
        // 16 px above and 27 below (room for the Persian letters' tails).
        switch (i / 3) {
            case 0:
                EXPECT_NEAR(ink.top, kHi - 16, 10);
                break;
            case 1:
                EXPECT_NEAR(ink.CentreY(), 225.0f, 8.0f);
                break;
            case 2:
                EXPECT_NEAR(ink.bottom, kLo + 27, 10);
                break;
        }
    }
}

TEST_F(TextDrawTest, FontSizeFollowsTheScreenHeightAndBestFitShrinksToTheRect) {
    // Draws four capitals in a rect of the given width and returns the height and width of their
    // ink in pixels. The rect is 800 units high, so in practice only the width can force best fit
    // to shrink the text.
    auto height = [&](float fontSize, bool bestFit, float width) {
        Load([&](Scene& s) {
            auto& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            auto& o = s.CreateObject("Label", &canvas);
            o.AddComponent<RectTransform>().sizeDelta = {width, 800.0f};
            auto& t = o.AddComponent<Text>("HHHH", fontSize);
            t.color = {1, 0, 0, 1};
            t.bestFit = bestFit;
        });
        Frame();
        const Ink ink = FindInk();
        return std::pair{ink.top - ink.bottom, ink.right - ink.left};
    };
    const auto [capital, _] = height(100.0f, false, 800.0f);
    EXPECT_NEAR(capital, 36, 4) << "100 units on a 450 px screen are 50 px: capitals ~36 px";
    // The same font size as above in an eighth of the width, so any difference comes from best
    // fit.
    const auto [fitHeight, fitWidth] = height(100.0f, true, 100.0f);
    EXPECT_LE(fitWidth, 50) << "shrunk into 100 units (50 px)";
    // The letters must get lower as well as narrower, which tells shrinking from mere clipping at
    // the rect's side.
    EXPECT_LT(fitHeight, capital);
}

TEST_F(TextDrawTest, TextMeshSitsItsAnchorOnTheObject) {
    // Two opposite corners are enough to catch a flipped axis: with LowerLeft the text lies right
    // of and above the object, with UpperRight left of and below it.
    for (const TextAnchor anchor : {TextAnchor::LowerLeft, TextAnchor::UpperRight}) {
        Load([&](Scene& s) {
            AddCamera(s, 10.0f);  // 22.5 px per unit; the origin at pixel (225, 225)
            // Left at its default place, the world origin, which the camera shows at the centre of
            // the screen.
            auto& o = s.CreateObject("Score");
            auto& tm = o.AddComponent<TextMesh>("HH", 2.0f);
            tm.color = {1, 0, 0, 1};
            tm.anchor = anchor;
        });
        Frame();
        const Ink ink = FindInk();
        ASSERT_FALSE(ink.Empty());
        if (anchor == TextAnchor::LowerLeft) {
            EXPECT_NEAR(ink.left, 225, 6);
            EXPECT_GT(ink.bottom, 225) << "the baseline sits above the line box's bottom";
        } else {
            EXPECT_NEAR(ink.right, 225, 6);
            EXPECT_LT(ink.top, 225);
        }
    }
}

TEST_F(TextDrawTest, RenderedStringsAreReusedAndTheCacheStaysBounded) {
    TextureCache cache(renderer->Sdl(), assets.Dir(), log, 2);
    TextureCache::TextRequest r;
    r.pixelSize = 20;
    r.text = "one";
    const TextureCache::View* first = cache.Text(r);
    ASSERT_TRUE(first);
    SDL_Texture* texture = first->texture;
    EXPECT_EQ(cache.Text(r)->texture, texture) << "the same request is not drawn again";
    r.color = {255, 0, 0, 255};
    EXPECT_NE(cache.Text(r)->texture, texture) << "another colour is another entry";
    // Strings of the last two frames stay; older ones go for room.
    cache.NewFrame();
    cache.NewFrame();
    r.text = "two";
    ASSERT_TRUE(cache.Text(r));
    EXPECT_EQ(cache.TextEntries(), 2u);
    r.text = "";
    EXPECT_EQ(cache.Text(r), nullptr);
    r.text = "three";
    r.font = "fonts/missing.ttf";
    EXPECT_EQ(cache.Text(r), nullptr) << "a missing font draws nothing";
}

// Each thing that changes a string's picture is part of its entry: two labels with the same
// words at another size, font, colour, wrap width or line alignment never share a picture, and
// each entry's number names its own text until it goes (a number is never given again).
TEST_F(TextDrawTest, RequestsThatDrawDifferentPicturesNeverShareAnEntry) {
    TextureCache cache(renderer->Sdl(), assets.Dir(), log);
    TextureCache::TextRequest base;
    base.pixelSize = 20;
    base.text = "wide words\nand one";
    base.wrapWidth = 400;
    const std::string persian = KL_TEST_ASSETS_DIR "/Languages/Assets/FA/font.ttf";
    struct Case {
        const char* what;
        std::function<void(TextureCache::TextRequest&)> change;
    };
    const Case cases[] = {
        {"another size", [](auto& r) { r.pixelSize = 24; }},
        {"another font", [&](auto& r) { r.font = persian; }},
        {"another colour",
         [](auto& r) {
             r.color = {255, 0, 0, 255};
         }},
        {"another wrap width", [](auto& r) { r.wrapWidth = 40; }},
        {"lines centred", [](auto& r) { r.align = 1; }},
        {"lines to the right", [](auto& r) { r.align = 2; }},
    };
    const TextureCache::View* first = cache.Text(base);
    ASSERT_TRUE(first);
    const std::uint64_t baseSerial = first->serial;
    EXPECT_EQ(cache.Text(base)->serial, baseSerial) << "the same request is the same entry";
    std::vector<std::uint64_t> serials{baseSerial};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextureCache::TextRequest r = base;
        c.change(r);
        const TextureCache::View* view = cache.Text(r);
        ASSERT_TRUE(view);
        EXPECT_EQ(std::count(serials.begin(), serials.end(), view->serial), 0)
            << "shares a picture with another request";
        serials.push_back(view->serial);
        ASSERT_TRUE(cache.TextOf(view->serial));
        EXPECT_EQ(*cache.TextOf(view->serial), base.text);
    }
    // Gone for room, the number names nothing; drawn again, the text has a new one.
    TextureCache small(renderer->Sdl(), assets.Dir(), log, 1);
    const std::uint64_t gone = small.Text(base)->serial;
    for (int i = 0; i < 3; ++i)
        small.NewFrame();
    TextureCache::TextRequest other = base;
    other.text = "other";
    ASSERT_TRUE(small.Text(other));
    EXPECT_EQ(small.TextOf(gone), nullptr);
    EXPECT_NE(small.Text(base)->serial, gone);
}

// What a label notes it drew is where its letters are on the screen: a dump or a test reading
// it finds the label's ink without a screenshot.
TEST_F(TextDrawTest, TheDrawnInkIsWhereTheLettersLanded) {
    const std::string persian = KL_TEST_ASSETS_DIR "/Languages/Assets/FA/font.ttf";
    struct Case {
        const char* what;
        std::string font;
        const char* text;
        TextAnchor alignment;
    };
    const Case cases[] = {
        {"capitals, upper left", "", "HI", TextAnchor::UpperLeft},
        {"a descender, lower right", "", "jp", TextAnchor::LowerRight},
        {"a Persian word, centred", persian, "\uFE8E\uFEEB\uFEAA\uFBFF\uFEE0\uFB90",
         TextAnchor::MiddleCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* label = nullptr;
        Load([&](Scene& s) {
            auto& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            auto& o = s.CreateObject("Label", &canvas);
            o.AddComponent<RectTransform>().sizeDelta = {600.0f, 400.0f};
            label = &o.AddComponent<Text>(c.text, 100.0f);
            label->font = c.font;
            label->color = {1, 0, 0, 1};
            label->alignment = c.alignment;
        });
        Frame();
        const Ink ink = FindInk();
        ASSERT_FALSE(ink.Empty());
        const Rect& drawn = label->drawn.ink;  // pixels from the top-left
        const float top = static_cast<float>(frame->h) - drawn.y;
        const float bottom = top - drawn.height;
        // FindInk counts pixels over half red; the letters' faint edges may reach a pixel past.
        EXPECT_NEAR(drawn.x, ink.left, 1.5f);
        EXPECT_NEAR(drawn.x + drawn.width, ink.right + 1, 1.5f);
        EXPECT_NEAR(bottom, ink.bottom, 1.5f);
        EXPECT_NEAR(top, ink.top + 1, 1.5f);
        const Rect& box = label->drawn.box;
        EXPECT_NEAR(box.width, 300.0f, 0.5f) << "the label's rect, in pixels";
        EXPECT_TRUE(drawn.x >= box.x && drawn.y >= box.y &&
                    drawn.x + drawn.width <= box.x + box.width &&
                    drawn.y + drawn.height <= box.y + box.height);
    }
}

// Labels of one row are drawn at one size, the smallest best fit gives any of them: a long word
// in a narrow box no longer stands out smaller than its neighbours. Apart, each fits alone;
// a row's label faded out does not shrink the others.
TEST_F(TextDrawTest, LabelsOfARowShareTheSmallestSizeThatFits) {
    struct Case {
        const char* what;
        const char* rowOfLong;
        const char* rowOfShort;
        float alphaOfLong;
        bool same;
    };
    const Case cases[] = {
        {"one row", "buttons", "buttons", 1.0f, true},
        {"no rows", "", "", 1.0f, false},
        {"two rows", "left", "right", 1.0f, false},
        {"the long one faded out", "buttons", "buttons", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Text* longer = nullptr;
        Text* shorter = nullptr;
        Load([&](Scene& s) {
            auto& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            const auto label = [&](const char* name, float x, const char* text, const char* row) {
                auto& o = s.CreateObject(name, &canvas);
                auto& rt = o.AddComponent<RectTransform>();
                rt.anchoredPosition = {x, 0.0f};
                rt.sizeDelta = {300.0f, 100.0f};
                auto& t = o.AddComponent<Text>(text, 80.0f);
                t.bestFit = true;
                t.row = row;
                return &t;
            };
            longer = label("Long", -200.0f, "Restore defaults", c.rowOfLong);
            shorter = label("Short", 200.0f, "Back", c.rowOfShort);
            if (c.alphaOfLong <= 0.0f)
                longer->GetObject().AddComponent<CanvasGroup>().alpha = c.alphaOfLong;
        });
        Frame();
        ASSERT_GT(shorter->drawn.pixelSize, 0);
        if (c.same) {
            EXPECT_EQ(shorter->drawn.pixelSize, longer->drawn.pixelSize);
        } else {
            EXPECT_EQ(shorter->drawn.pixelSize, 40) << "its own size: it fits";
        }
        if (c.alphaOfLong > 0.0f) {
            EXPECT_LT(longer->drawn.pixelSize, 40) << "shrunk to fit";
        }
    }
}

// A frame's drawings are replayed at its end: a string dropped for room before then would
// leave its drawing naming a freed texture, which SDL refuses (the label is missing) or which
// a string made later in the frame has taken (another label's words in its place).
TEST_F(TextDrawTest, StringsAskedForInThisFrameOrTheLastStayWhateverTheBounds) {
    struct Case {
        const char* bound;
        std::size_t capacity;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"entries", 2, TextureCache::kDefaultTextBytes},
        {"bytes", 512, 1},
    };
    constexpr int kStrings = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        TextureCache cache(renderer->Sdl(), assets.Dir(), log, c.capacity, c.bytes);
        TextureCache::TextRequest r;
        r.pixelSize = 20;
        std::vector<SDL_Texture*> asked;
        std::vector<std::string> texts;
        const auto ask = [&](int i) {
            texts.push_back("string " + std::to_string(i));
            r.text = texts.back();
            const TextureCache::View* view = cache.Text(r);
            ASSERT_TRUE(view);
            asked.push_back(view->texture);
        };
        for (int i = 0; i < kStrings; ++i)
            ask(i);
        EXPECT_TRUE(cache.TakeRetired().empty()) << "none of the frame's strings went";
        EXPECT_EQ(cache.TextEntries(), static_cast<std::size_t>(kStrings));
        cache.NewFrame();
        ask(kStrings);
        EXPECT_TRUE(cache.TakeRetired().empty()) << "the last frame's strings stay too";
        cache.NewFrame();
        cache.NewFrame();
        ask(kStrings + 1);
        const std::vector<SDL_Texture*> retired = cache.TakeRetired();
        EXPECT_FALSE(retired.empty()) << "older strings go for room";
        for (SDL_Texture* t : retired)
            EXPECT_NE(t, asked.back()) << "never the one just asked for";
    }
}

// 64 labels, each its own colour, whose pictures outgrow the text cache in one frame (as the
// Persian settings screen's did): each comes out, in its own colour, in the first frame, in the
// next one and after one of them changes.
TEST_F(TextDrawTest, EveryLabelOfAFullScreenShowsItsOwnText) {
    Open(1280, 720);  // the canvas is 1600 × 900 units, 0.8 px each
    constexpr int kColumns = 8;
    constexpr int kRows = 8;
    constexpr int kCellW = 160;  // pixels
    constexpr int kCellH = 90;
    const auto colour = [](int i) {
        return Rgba{static_cast<Uint8>(35 + 30 * (i % kColumns)),
                    static_cast<Uint8>(35 + 30 * (i / kColumns)), 200, 255};
    };
    std::vector<Text*> labels;
    Load([&](Scene& s) {
        auto& canvas = s.CreateObject("UI");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < kColumns * kRows; ++i) {
            auto& o = s.CreateObject("Label" + std::to_string(i), &canvas);
            auto& rt = o.AddComponent<RectTransform>();
            rt.anchorMin = rt.anchorMax = rt.pivot = {0.0f, 0.0f};
            rt.anchoredPosition = {200.0f * static_cast<float>(i % kColumns),
                                   112.5f * static_cast<float>(i / kColumns)};
            rt.sizeDelta = {200.0f, 112.5f};
            // About 130 × 75 px: 40 KB each, 2.5 MB in all.
            auto& t = o.AddComponent<Text>("W" + std::to_string(10 + i), 80.0f);
            const Rgba c = colour(i);
            t.color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
            labels.push_back(&t);
        }
    });
    // The label whose colour a fully inked pixel has; -1 for none.
    const auto whose = [&](Rgba p) {
        if (std::abs(p.b - 200) > 4) return -1;
        for (int i = 0; i < kColumns * kRows; ++i)
            if (Near(p, colour(i), 4)) return i;
        return -1;
    };
    for (const char* step : {"first frame", "next frame", "one label changed"}) {
        SCOPED_TRACE(step);
        if (std::string(step) == "one label changed") labels[0]->text = "M00";
        Frame();
        for (int i = 0; i < kColumns * kRows; ++i) {
            int own = 0;
            int other = 0;
            const int x0 = kCellW * (i % kColumns);
            const int y0 = kCellH * (i / kColumns);
            for (int y = y0; y < y0 + kCellH; ++y)
                for (int x = x0; x < x0 + kCellW; ++x) {
                    const int j = whose(PixelUp(x, y));
                    if (j == i)
                        ++own;
                    else if (j >= 0)
                        ++other;
                }
            EXPECT_GT(own, 100) << "label " << i << " is missing";
            EXPECT_EQ(other, 0) << "label " << i << " shows another label's text";
        }
    }
}

// Best fit shrinks a text until its letters fit; the font's line box may reach past the rect.
// The Persian font's line is about 1.6 times its size, its letters sit in the middle of it: judged
// by the line, a Persian label shrank below its English twin in a box made for it.
TEST_F(TextDrawTest, BestFitKeepsLettersThatFitAtTheirSizeAndShrinksTheRestIntoTheRect) {
    const std::string persian = KL_TEST_ASSETS_DIR "/Languages/Assets/FA/font.ttf";
    struct Case {
        const char* what;
        std::string font;  // empty: the UI font
        const char* text;
        float boxHeight;  // canvas units, 0.5 px each; the font is 100 units (50 px)
        bool keepsSize;
    };
    const Case cases[] = {
        // The UI font's line is 78 px, capitals 36.
        {"capitals in a box lower than their line", "", "HH", 100.0f, true},
        {"capitals in a box lower than their letters", "", "HH", 40.0f, false},
        // The Persian font's line is 78 px, this word's letters 46 ("keys", display-ready).
        {"a Persian word in a box lower than its line", persian,
         "\uFE8E\uFEEB\uFEAA\uFBFF\uFEE0\uFB90", 120.0f, true},
        {"a Persian word in a box lower than its letters", persian,
         "\uFE8E\uFEEB\uFEAA\uFBFF\uFEE0\uFB90", 40.0f, false},
    };
    const auto draw = [&](const Case& c, bool bestFit, TextAnchor anchor) {
        Load([&](Scene& s) {
            auto& canvas = s.CreateObject("UI");
            canvas.AddComponent<Canvas>();
            auto& o = s.CreateObject("Label", &canvas);
            o.AddComponent<RectTransform>().sizeDelta = {800.0f, bestFit ? c.boxHeight : 800.0f};
            auto& t = o.AddComponent<Text>(c.text, 100.0f);
            t.font = c.font;
            t.color = {1, 0, 0, 1};
            t.bestFit = bestFit;
            t.alignment = anchor;
        });
        Frame();
        return FindInk();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ink whole = draw(c, false, TextAnchor::MiddleCenter);
        ASSERT_FALSE(whole.Empty());
        for (const TextAnchor anchor :
             {TextAnchor::UpperCenter, TextAnchor::MiddleCenter, TextAnchor::LowerCenter}) {
            SCOPED_TRACE("anchor " + std::to_string(static_cast<int>(anchor)));
            const Ink fitted = draw(c, true, anchor);
            ASSERT_FALSE(fitted.Empty());
            // The rect is centred on the 450 px screen.
            const float half = c.boxHeight * 0.25f;
            EXPECT_GE(fitted.bottom, static_cast<int>(225.0f - half) - 1) << "inside the rect";
            EXPECT_LE(fitted.top, static_cast<int>(225.0f + half) + 1) << "inside the rect";
            if (c.keepsSize && anchor == TextAnchor::MiddleCenter) {
                EXPECT_NEAR(fitted.top - fitted.bottom, whole.top - whole.bottom, 1)
                    << "letters that fit keep their size";
            }
            if (!c.keepsSize) {
                EXPECT_LT(fitted.top - fitted.bottom, whole.top - whole.bottom);
            }
        }
    }
}

}  // namespace
}  // namespace kl::test
