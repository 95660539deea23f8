#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TrailRenderer.h"

namespace kl::test {
namespace {

constexpr Color kSky{0.0f, 0.0f, 1.0f, 1.0f};

/// A 200 × 200 screen showing 20 × 20 units: 10 pixels per unit, world (0, 0) at pixel
/// (100, 100) from the bottom-left.
class WorldDrawTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddSolid("red", 4, 4, kRed, 2.0f);  // 2 × 2 units
        assets.AddSolid("green", 4, 4, kGreen, 2.0f);
        assets.AddSolid("white", 4, 4, kWhite, 2.0f);
        assets.AddSolid("pivot_bottom_left", 4, 4, kRed, 2.0f, {0.0f, 0.0f});
        assets.AddSolid("pivot_top_right", 4, 4, kRed, 2.0f, {1.0f, 1.0f});
        // 4 × 2 pixels, 1 per unit, pivot bottom-left: red left half, green right half.
        assets.AddSprite("halves", 4, 2, [](int x, int) { return x < 2 ? kRed : kGreen; }, 1.0f,
                         {0.0f, 0.0f});
        Open(200, 200);
    }
    Object& Sprite(Scene& s, const std::string& sprite, Vec3 at, int order = 0) {
        auto& o = s.CreateObject(sprite);
        o.SetPosition(at);
        o.AddComponent<SpriteRenderer>(sprite, order);
        return o;
    }
    /// Pixels just inside each corner of `box` (bottom-left origin) have `inside`, pixels just
    /// outside each edge do not.
    void ExpectBox(Rect box, Rgba inside) const {
        const int x0 = static_cast<int>(box.x);
        const int y0 = static_cast<int>(box.y);
        const int x1 = x0 + static_cast<int>(box.width) - 1;
        const int y1 = y0 + static_cast<int>(box.height) - 1;
        for (const auto& [x, y] :
             {std::pair{x0 + 1, y0 + 1}, {x1 - 1, y0 + 1}, {x0 + 1, y1 - 1}, {x1 - 1, y1 - 1}})
            EXPECT_TRUE(Near(PixelUp(x, y), inside))
                << "inside at " << x << "," << y << ": " << PixelUp(x, y);
        const int cx = (x0 + x1) / 2;
        const int cy = (y0 + y1) / 2;
        for (const auto& [x, y] : {std::pair{x0 - 2, cy}, {x1 + 2, cy}, {cx, y0 - 2}, {cx, y1 + 2}})
            EXPECT_FALSE(Near(PixelUp(x, y), inside)) << "outside at " << x << "," << y;
    }
};

TEST_F(WorldDrawTest, SpriteLandsByPositionPivotAndCamera) {
    struct Case {
        const char* sprite;
        Vec2 camera;
        Rect expected;  // pixels, origin bottom-left
    };
    // Each sprite is 2 × 2 units (20 px) drawn at world (3, -2), i.e. pixel (130, 80).
    const Case cases[] = {
        {"red", {0.0f, 0.0f}, {120, 70, 20, 20}},
        {"pivot_bottom_left", {0.0f, 0.0f}, {130, 80, 20, 20}},
        {"pivot_top_right", {0.0f, 0.0f}, {110, 60, 20, 20}},
        {"red", {5.0f, 2.0f}, {70, 50, 20, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " camera " + std::to_string(c.camera.x));
        Load([&](Scene& s) {
            AddCamera(s, 10.0f, kSky, c.camera);
            Sprite(s, c.sprite, {3.0f, -2.0f, 0.0f});
        });
        Frame();
        ExpectBox(c.expected, kRed);
        EXPECT_EQ(PixelUp(5, 5), (Rgba{0, 0, 255, 255})) << "the camera's background clears";
    }
}

TEST_F(WorldDrawTest, NegativeXScaleMirrorsAboutThePivot) {
    struct Case {
        const char* name;
        float scaleX;
        float parentScaleX;
        int redAt;    // x of a pixel that must be red, on the row y = 105
        int greenAt;  // and one that must be green
        int emptyAt;  // and one the sprite does not reach
    };
    // "halves" is 40 × 20 px with its pivot (bottom-left) at pixel (100, 100).
    const Case cases[] = {
        {"unmirrored", 1.0f, 1.0f, 110, 130, 90},
        {"own scale mirrors", -1.0f, 1.0f, 90, 70, 110},
        {"parent's scale mirrors", 1.0f, -1.0f, 90, 70, 110},
        {"mirrored twice is unmirrored", -1.0f, -1.0f, 110, 130, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](Scene& s) {
            AddCamera(s, 10.0f, kSky);
            auto& parent = s.CreateObject("Parent");
            parent.SetLocalScale({c.parentScaleX, 1.0f, 1.0f});
            auto& o = Sprite(s, "halves", {0.0f, 0.0f, 0.0f});
            o.SetParent(&parent, false);
            o.SetLocalScale({c.scaleX, 1.0f, 1.0f});
        });
        Frame();
        EXPECT_TRUE(Near(PixelUp(c.redAt, 105), kRed)) << PixelUp(c.redAt, 105);
        EXPECT_TRUE(Near(PixelUp(c.greenAt, 105), kGreen)) << PixelUp(c.greenAt, 105);
        EXPECT_TRUE(Near(PixelUp(c.emptyAt, 105), Rgba{0, 0, 255, 255}));
    }
}

TEST_F(WorldDrawTest, RotationTurnsCounterClockwiseAboutThePivot) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "halves", {0.0f, 0.0f, 0.0f}).SetLocalRotation(90.0f);
    });
    Frame();
    // A quarter turn left stands the strip up on its pivot: red below green, left of x = 100.
    EXPECT_TRUE(Near(PixelUp(95, 110), kRed)) << PixelUp(95, 110);
    EXPECT_TRUE(Near(PixelUp(95, 130), kGreen)) << PixelUp(95, 130);
    EXPECT_TRUE(Near(PixelUp(110, 105), Rgba{0, 0, 255, 255})) << PixelUp(110, 105);
}

TEST_F(WorldDrawTest, ColourTintsAndFadesTheSprite) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, {0.0f, 0.0f, 0.0f, 1.0f});
        Sprite(s, "white", {-5.0f, 0.0f, 0.0f}).GetComponent<SpriteRenderer>()->color = {
            0.0f, 1.0f, 0.0f, 1.0f};
        Sprite(s, "white", {5.0f, 0.0f, 0.0f}).GetComponent<SpriteRenderer>()->color = {1.0f, 1.0f,
                                                                                        1.0f, 0.5f};
    });
    Frame();
    EXPECT_TRUE(Near(PixelUp(50, 100), kGreen)) << PixelUp(50, 100);
    EXPECT_TRUE(Near(PixelUp(150, 100), Rgba{128, 128, 128, 255})) << PixelUp(150, 100);
}

TEST_F(WorldDrawTest, HigherSortOrderDrawsOnTopAndTiesKeepTheOrderAdded) {
    struct Case {
        int redOrder;
        int greenOrder;  // green is added after red
        Rgba top;
    };
    for (const Case& c : {Case{5, 1, kRed}, Case{1, 5, kGreen}, Case{0, 0, kGreen}}) {
        SCOPED_TRACE(std::to_string(c.redOrder) + " vs " + std::to_string(c.greenOrder));
        Load([&](Scene& s) {
            AddCamera(s, 10.0f, kSky);
            Sprite(s, "red", {0.0f, 0.0f, 0.0f}, c.redOrder);
            Sprite(s, "green", {0.0f, 0.0f, 0.0f}, c.greenOrder);
        });
        Frame();
        EXPECT_TRUE(Near(PixelUp(100, 100), c.top)) << PixelUp(100, 100);
    }
}

TEST_F(WorldDrawTest, HiddenSpritesDoNotDraw) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        auto& parent = s.CreateObject("Hidden");
        Sprite(s, "red", {-5.0f, 0.0f, 0.0f}).SetParent(&parent);
        parent.SetActive(false);
        Sprite(s, "red", {5.0f, 0.0f, 0.0f}).GetComponent<SpriteRenderer>()->visible = false;
    });
    Frame();
    EXPECT_TRUE(Near(PixelUp(50, 100), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelUp(150, 100), Rgba{0, 0, 255, 255}));
}

TEST_F(WorldDrawTest, MissingSpriteDrawsNothingAndIsLoggedOnce) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "no_such_sprite", {0.0f, 0.0f, 0.0f});
        Sprite(s, "red", {5.0f, 0.0f, 0.0f});
    });
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_TRUE(Near(PixelUp(100, 100), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelUp(150, 100), kRed)) << "the rest of the frame still draws";
    const auto& lines = log->Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("no_such_sprite") != std::string::npos;
                            }),
              1);
}

TEST_F(WorldDrawTest, TrailFadesFromItsHeadAndParticlesDrawWhereTheyAre) {
    Object* mover = nullptr;
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, {0.0f, 0.0f, 0.0f, 1.0f});
        mover = &s.CreateObject("Mover");
        mover->SetPosition({-6.0f, 5.0f, 0.0f});
        auto& trail = mover->AddComponent<TrailRenderer>();
        trail.sprite = "white";
        trail.lifetime = 0.2f;
        trail.startWidth = trail.endWidth = 1.0f;
        trail.color = {1.0f, 1.0f, 1.0f, 1.0f};

        auto& burst = s.CreateObject("Burst");
        burst.SetPosition({0.0f, -5.0f, 0.0f});
        auto& ps = burst.AddComponent<ParticleSystem>();
        ps.sprite = "red";
        ps.burstCount = 1;
        ps.speedMin = ps.speedMax = 0.0f;
        ps.gravity = 0.0f;
        ps.lifetime = 100.0f;
        ps.startSize = ps.endSize = 2.0f;
    });
    for (int i = 0; i <= 10; ++i) {
        mover->SetPosition({-6.0f + static_cast<float>(i), 5.0f, 0.0f});
        Frame();
    }
    // The head is at x = 4 (pixel 140), the oldest point at x = -6 (pixel 40).
    const Rgba head = PixelUp(139, 150);
    const Rgba tail = PixelUp(42, 150);
    EXPECT_GT(head.r, 240) << head;
    EXPECT_LT(tail.r + 60, head.r) << "the tail fades: " << tail;
    EXPECT_EQ(PixelUp(100, 165), kBlack) << "nothing beside the line";
    EXPECT_TRUE(Near(PixelUp(100, 50), kRed)) << PixelUp(100, 50);
}

TEST_F(WorldDrawTest, LargeSpritesLandAlikeScaledOnceMirroredAndWhileTheCameraZooms) {
    // 4 × 2 units at (0, 0), pivot bottom-left, red left half, green right half: 40 × 20
    // pixels and more, large enough to be scaled once to its size on screen.
    assets.AddSprite("wide", 40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; }, 10.0f,
                     {0.0f, 0.0f});
    Open(200, 200);
    Object* wide = nullptr;
    Camera* camera = nullptr;
    Load([&](Scene& s) {
        camera = &AddCamera(s, 10.0f, kSky);
        wide = &Sprite(s, "wide", {0.0f, 0.0f, 0.0f});
    });
    const struct {
        float scaleX;
        float halfHeight;
        int left;   // pixels from the left of the drawn box and its width
        int width;  // (the box is 100 to 100 + width / 2 high)
        bool redFirst;
    } cases[] = {
        {1.0f, 10.0f, 100, 40, true},  {1.0f, 10.0f, 100, 40, true},  // the kept copy
        {-1.0f, 10.0f, 60, 40, false},                                // mirrored about the pivot
        {1.0f, 5.0f, 100, 80, true},                                  // zoomed: a new size
        {1.0f, 5.0f, 100, 80, true},                                  // the size holds
        {1.0f, 10.0f, 100, 40, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scaleX) + " size " + std::to_string(c.halfHeight));
        wide->SetLocalScale({c.scaleX, 1.0f, 1.0f});
        camera->orthographicSize = c.halfHeight;
        Frame();
        const int quarter = c.width / 4;
        const int y = 100 + c.width / 4;  // half way up the box
        EXPECT_TRUE(Near(PixelUp(c.left + quarter, y), c.redFirst ? kRed : kGreen));
        EXPECT_TRUE(Near(PixelUp(c.left + 3 * quarter, y), c.redFirst ? kGreen : kRed));
        EXPECT_TRUE(Near(PixelUp(c.left + 2, y), c.redFirst ? kRed : kGreen));
        EXPECT_TRUE(Near(PixelUp(c.left + c.width - 3, y), c.redFirst ? kGreen : kRed));
        EXPECT_EQ(PixelUp(c.left - 3, y), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(PixelUp(c.left + c.width + 2, y), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(PixelUp(c.left + quarter, 100 + c.width / 2 + 2), (Rgba{0, 0, 255, 255}));
    }
}

TEST_F(WorldDrawTest, OnePictureAtTwoSizesInEveryFrameDrawsBoth) {
    // Two players' shadows: the same picture, a little apart in size, frame after frame. The
    // kept copy of one size must not be destroyed while the frame still draws it.
    assets.AddSolid("plate", 40, 20, kGreen, 10.0f, {0.0f, 0.0f});
    Open(200, 200);
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "plate", {-9.0f, 0.0f, 0.0f}).SetLocalScale({1.5f, 1.5f, 1.0f});  // 60 × 30
        Sprite(s, "plate", {1.0f, 0.0f, 0.0f}).SetLocalScale({1.6f, 1.6f, 1.0f});   // 64 × 32
    });
    for (int frame = 0; frame < 5; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        Frame();
        EXPECT_TRUE(Near(PixelUp(40, 115), kGreen));
        EXPECT_TRUE(Near(PixelUp(140, 115), kGreen));
        EXPECT_EQ(PixelUp(40, 135), (Rgba{0, 0, 255, 255}));
    }
}

TEST_F(WorldDrawTest, ASpriteMovingByFractionsOfAPixelKeepsOneScaledCopy) {
    // 40 × 20 drawn at 1.53×: 61.2 × 30.6 pixels. Where its edges round to depends on where it
    // stands; the copy's size must not, or each step makes (and turns) another copy.
    assets.AddSolid("plate", 40, 20, kGreen, 10.0f, {0.0f, 0.0f});
    Open(200, 200);
    Object* plate = nullptr;
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        plate = &Sprite(s, "plate", {-9.0f, 0.0f, 0.0f});
        plate->SetLocalScale({1.53f, 1.53f, 1.0f});
    });
    const std::size_t one = std::size_t{61} * 31 * 4;
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        plate->SetLocalPosition({-9.0f + 0.037f * static_cast<float>(frame), 0.0f, 0.0f});
        Frame();
        EXPECT_TRUE(Near(PixelUp(40, 115), kGreen));
        EXPECT_EQ(renderer->Textures().ScaledBytes(), one);
    }
}

TEST_F(WorldDrawTest, ANewSceneLetsTheLastScenesPicturesGoBeforeLoadingItsOwn) {
    // The splash's large pictures beside the menu's made the switch the game's highest memory.
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "red", {-3.0f, 0.0f, 0.0f});
        Sprite(s, "white", {3.0f, 0.0f, 0.0f});
    });
    Frame();
    Frame();
    TextureCache& cache = renderer->Textures();
    ASSERT_EQ(cache.Pictures(), 2u);
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "green", {-3.0f, 0.0f, 0.0f});
        Sprite(s, "white", {3.0f, 0.0f, 0.0f});  // shown by both: loaded again
    });
    Frame();
    EXPECT_EQ(cache.Pictures(), 2u) << "red went before green came";
    EXPECT_TRUE(Near(PixelUp(70, 100), kGreen)) << PixelUp(70, 100);
    EXPECT_TRUE(Near(PixelUp(130, 100), kWhite)) << PixelUp(130, 100);
    // Frames of the same scene keep what they show.
    const SDL_Texture* green = cache.Sprite("green")->picture->texture;
    Frame();
    EXPECT_EQ(cache.Sprite("green")->picture->texture, green);
    EXPECT_TRUE(Near(PixelUp(70, 100), kGreen));
}

TEST_F(WorldDrawTest, APictureLargerThanTheScreenShowsItsMiddleWhileTheCameraZooms) {
    // Four 16-pixel stripes (red, green, blue, white) at one pixel per unit, centred at the
    // origin; each frame a new zoom, so it is scaled as drawn and only its visible part is.
    const Rgba stripes[] = {kRed, kGreen, kBlue, kWhite};
    assets.AddSprite("stripes", 64, 64, [&](int x, int) { return stripes[x / 16]; });
    Open(100, 100);
    Camera* camera = nullptr;
    Load([&](Scene& s) {
        camera = &AddCamera(s, 20.0f, kSky);
        Sprite(s, "stripes", {0.0f, 0.0f, 0.0f});
    });
    for (const float halfHeight : {20.0f, 21.0f, 22.5f, 24.0f}) {
        SCOPED_TRACE("half height " + std::to_string(halfHeight));
        camera->orthographicSize = halfHeight;
        Frame();
        const float k = 50.0f / halfHeight;  // pixels per unit
        const auto at = [&](float u) { return static_cast<int>(50.0f + (u - 32.0f) * k); };
        EXPECT_TRUE(Near(PixelUp(at(24.0f), 50), kGreen)) << PixelUp(at(24.0f), 50);
        EXPECT_TRUE(Near(PixelUp(at(40.0f), 50), kBlue)) << PixelUp(at(40.0f), 50);
        // The stripes' edges stay where they belong, within a pixel.
        EXPECT_TRUE(Near(PixelUp(at(32.0f) - 2, 50), kGreen));
        EXPECT_TRUE(Near(PixelUp(at(32.0f) + 2, 50), kBlue));
        // The screen's edges show the outer stripes, never the sky.
        EXPECT_TRUE(Near(PixelUp(0, 50), kRed)) << PixelUp(0, 50);
        EXPECT_TRUE(Near(PixelUp(99, 50), kWhite)) << PixelUp(99, 50);
        EXPECT_TRUE(Near(PixelUp(at(40.0f), 0), kBlue)) << PixelUp(at(40.0f), 0);
        EXPECT_TRUE(Near(PixelUp(at(40.0f), 99), kBlue)) << PixelUp(at(40.0f), 99);
    }
}

TEST_F(WorldDrawTest, ABackdropThatGaveItsPixelsBackShowsThemAgainWhenTheCameraZooms) {
    // 600 pixels (over a megabyte) in four stripes at one pixel per unit, opaque; the screen
    // shows 40 units about the middle, green on the left, blue on the right.
    const Rgba stripes[] = {kRed, kGreen, kBlue, kWhite};
    assets.AddSprite("stripes", 600, 600, [&](int x, int) { return stripes[x / 150]; });
    Open(100, 100);
    Camera* camera = nullptr;
    Load([&](Scene& s) {
        camera = &AddCamera(s, 20.0f, kSky);
        Sprite(s, "stripes", {0.0f, 0.0f, 0.0f});
    });
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    EXPECT_LT(renderer->Textures().Held().pictures, std::size_t{600 * 600 * 4})
        << "drawn through its copy, it gave its pixels back";
    for (const float halfHeight : {20.0f, 21.0f, 22.5f, 20.0f, 20.0f}) {
        SCOPED_TRACE("half height " + std::to_string(halfHeight));
        camera->orthographicSize = halfHeight;
        Frame();
        EXPECT_TRUE(Near(PixelUp(25, 50), kGreen)) << PixelUp(25, 50);
        EXPECT_TRUE(Near(PixelUp(75, 50), kBlue)) << PixelUp(75, 50);
    }
}

TEST_F(WorldDrawTest, APictureLargerThanTheScreenIsNeverScaledWhole) {
    // 64 pixels at 1 pixel per unit under a camera showing 30 units on a 100-pixel screen:
    // about 213 pixels across, twice the screen. Only the visible part may be kept scaled.
    assets.AddSprite("stripes", 64, 64, [](int x, int) { return x < 32 ? kRed : kBlue; });
    Open(100, 100);
    Load([&](Scene& s) {
        AddCamera(s, 15.0f, kSky);
        Sprite(s, "stripes", {0.0f, 0.0f, 0.0f});
    });
    const std::size_t screenBytes = 101 * 101 * 4;
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
        EXPECT_LE(renderer->Textures().ScaledBytes(), screenBytes) << "frame " << frame;
        EXPECT_TRUE(Near(PixelUp(25, 50), kRed)) << PixelUp(25, 50);
        EXPECT_TRUE(Near(PixelUp(75, 50), kBlue)) << PixelUp(75, 50);
    }
    EXPECT_GT(renderer->Textures().ScaledBytes(), 0u) << "the visible part is kept once it holds";
}

TEST_F(WorldDrawTest, OnlyAnOpaqueBackdropOverTheWholeScreenStandsInForTheClear) {
    assets.AddSolid("backdrop", 20, 20, kGreen, 1.0f);  // 20 units: the whole screen
    assets.MarkOpaque("backdrop");
    Open(200, 200);
    Object* backdrop = nullptr;
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        backdrop = &Sprite(s, "backdrop", {0.0f, 0.0f, 0.0f});
    });
    Frame();
    EXPECT_EQ(PixelUp(5, 5), kGreen);
    EXPECT_EQ(PixelUp(195, 195), kGreen);
    // Half off the screen: the uncovered half is cleared, not left from the last frame.
    backdrop->SetPosition({10.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(PixelUp(5, 5), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelUp(195, 195), kGreen);
    // Nothing drawn at all: still the background.
    backdrop->SetActive(false);
    Frame();
    EXPECT_EQ(PixelUp(195, 195), (Rgba{0, 0, 255, 255}));
    // Larger than the screen and zooming: copied from the picture itself each frame, it still
    // covers every pixel (none is left from the blue frame before).
    backdrop->SetPosition({0.0f, 0.0f, 0.0f});
    backdrop->SetLocalScale({1.7f, 1.7f, 1.0f});
    backdrop->SetActive(true);
    for (const float scale : {1.7f, 1.75f, 1.81f}) {
        backdrop->SetLocalScale({scale, scale, 1.0f});
        Frame();
        for (const auto& [x, y] : {std::pair{0, 0}, {199, 0}, {0, 199}, {199, 199}, {100, 199}})
            EXPECT_EQ(PixelUp(x, y), kGreen) << scale << " at " << x << "," << y;
    }
}

TEST_F(WorldDrawTest, ScreenshotWritesTheFrameAsPng) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "red", {0.0f, 0.0f, 0.0f});
    });
    Frame();
    const auto file = assets.Dir() / "shot.png";
    ASSERT_TRUE(renderer->Screenshot(file));
    const UniqueSurface png(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 200);
    const UniqueSurface rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(at(100, 100), kRed));
    EXPECT_TRUE(Near(at(5, 5), Rgba{0, 0, 255, 255}));

    EXPECT_FALSE(renderer->Screenshot(assets.Dir() / "no" / "such" / "dir" / "shot.png"));
    EXPECT_FALSE(log->Lines().empty()) << "a failed screenshot says why";
}

TEST_F(WorldDrawTest, OffscreenResizeDrawsAtTheNewSize) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, kSky);
        Sprite(s, "red", {0.0f, 0.0f, 0.0f});
    });
    Frame();
    renderer->Resize(400, 100);
    EXPECT_EQ(renderer->ScreenSize(), (Vec2{400.0f, 100.0f}));
    Frame();
    ASSERT_EQ(frame->w, 400);
    // 100 px high over 20 units: 5 px per unit, so the 2-unit sprite is 10 px at the centre.
    EXPECT_TRUE(Near(PixelUp(200, 50), kRed)) << "textures are made again for the new surface";
    EXPECT_TRUE(Near(PixelUp(210, 50), Rgba{0, 0, 255, 255}));
}

TEST(SdlRendererWindowTest, WindowModeDrawsReadsBackAndFollowsResizes) {
    TempAssets assets;
    SdlRenderer::Options o;
    o.mode = SdlRenderer::Mode::Window;
    o.width = 160;
    o.height = 120;
    o.assetsDir = assets.Dir();
    o.vsync = false;
    Log log{Log::Sink{}};
    o.log = &log;
    SdlRenderer r(o);
    EXPECT_EQ(r.ScreenSize(), (Vec2{160.0f, 120.0f}));

    Engine engine(Services::ForTests());
    engine.Scenes().Register("T", [](Scene& s) {
        s.CreateObject("Camera").AddComponent<Camera>().background = {0.0f, 1.0f, 0.0f, 1.0f};
    });
    Scene& scene = engine.Scenes().LoadNow("T");
    r.DrawFrame(scene);
    UniqueSurface shot = r.Capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(static_cast<const Uint8*>(shot->pixels)[1], 255) << "green background read back";

    SDL_SetWindowSize(r.Window(), 240, 100);
    r.Resize(240, 100);
    EXPECT_EQ(r.ScreenSize(), (Vec2{240.0f, 100.0f}));
    r.DrawFrame(scene);
    shot = r.Capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 240);
    EXPECT_EQ(shot->h, 100);
}

}  // namespace
}  // namespace kl::test
