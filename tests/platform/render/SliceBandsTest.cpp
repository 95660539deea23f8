// A slice whose rows are each one colour (a button's middle and its top and bottom edges) is
// drawn as fills of the rows SDL's scaled copy would show: the same pixels at any size and
// tint, with no scaling.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TextureCache.h"

namespace kl::test {
namespace {

constexpr int kScreen = 320;

/// A button-like picture: its middle, rows 8 to 40 and columns 8 to 56, is two bands of one
/// colour a row with a soft step between them; the border around it is not alike along rows.
Rgba Button(int x, int y) {
    if (x < 8 || x >= 56 || y < 8 || y >= 40)
        return {static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 6), 30,
                static_cast<Uint8>(x < 4 ? 0 : 255)};
    if (y < 22) return {91, 218, 110, 255};
    if (y < 25) return {static_cast<Uint8>(80 - y), 200, 90, 255};
    return {63, 207, 86, 255};
}

void Stripes(SDL_Renderer* r) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int i = 0; i < kScreen / 10; ++i) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 8), 40, static_cast<Uint8>(255 - i * 8),
                               255);
        const SDL_Rect stripe{i * 10, 0, 10, kScreen};
        SDL_RenderFillRect(r, &stripe);
    }
}

class SliceBandsTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddPicture("sprites/button.png", 64, 48, Button);
        Open(kScreen, kScreen);
    }
};

TEST_F(SliceBandsTest, FillsShowWhatSdlsScaledCopyOfTheSliceShows) {
    SDL_Renderer* r = renderer->Sdl();
    TextureCache nearest(r, assets.Dir(), log);
    nearest.SetSmoothScaling(false);
    const SDL_Rect middle{8, 8, 48, 32};
    const SDL_Rect topEdge{8, 22, 48, 3};  // the soft step alone
    const struct {
        SDL_Rect part;
        SDL_FRect box;  // top-left, on whole pixels as the widgets' copies land
        SDL_Color tint;
        bool flipY;
    } cases[] = {
        {middle, {10, 10, 220, 290}, {255, 255, 255, 255}, false},  // the menu's pulse, 4.6×
        {middle, {20, 30, 131, 297}, {255, 255, 255, 255}, false},
        {middle, {5, 40, 48, 32}, {255, 255, 255, 255}, false},    // its own size
        {middle, {30, 20, 200, 13}, {255, 255, 255, 255}, false},  // squeezed
        {middle, {30, 20, 77, 101}, {200, 120, 60, 255}, false},   // tinted
        {middle, {12, 17, 90, 200}, {255, 255, 255, 255}, true},   // mirrored top to bottom
        {topEdge, {40, 60, 224, 36}, {255, 255, 255, 255}, false},
    };
    for (const bool smooth : {true, false}) {
        TextureCache& cache = smooth ? renderer->Textures() : nearest;
        SDL_Texture* button = cache.File("sprites/button.png")->texture;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(smooth ? "smooth " : "nearest ") + std::to_string(c.box.w) +
                         "x" + std::to_string(c.box.h));
            DrawList list;
            const Painter painter(list, {kScreen, kScreen}, &cache);
            const Color tint{c.tint.r / 255.0f, c.tint.g / 255.0f, c.tint.b / 255.0f, 1.0f};
            painter.Draw(button, &c.part, painter.FromTopLeft({c.box.x, c.box.y, c.box.w, c.box.h}),
                         tint, false, c.flipY);
            ASSERT_FALSE(list.Ops().empty());
            for (const DrawOp& op : list.Ops())
                EXPECT_EQ(op.kind, DrawOp::Kind::Fill) << "no scaling";

            Stripes(r);
            SDL_SetTextureColorMod(button, c.tint.r, c.tint.g, c.tint.b);
            ASSERT_EQ(SDL_RenderCopyExF(r, button, &c.part, &c.box, 0.0, nullptr,
                                        c.flipY ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE),
                      0);
            SDL_SetTextureColorMod(button, 255, 255, 255);
            const UniqueSurface sdl = renderer->Capture();
            Stripes(r);
            ASSERT_EQ(list.Replay(r), 0);
            const UniqueSurface bands = renderer->Capture();
            ASSERT_TRUE(sdl && bands);
            std::string where;
            EXPECT_EQ(Differences(*sdl, *bands, where), 0) << "first at " << where;
        }
    }
}

TEST_F(SliceBandsTest, NoneForPartsWhoseRowsDifferOrForAFade) {
    TextureCache& cache = renderer->Textures();
    SDL_Texture* button = cache.File("sprites/button.png")->texture;
    const SDL_Color white{255, 255, 255, 255};
    EXPECT_FALSE(cache.Bands(button, {8, 8, 48, 32}, 100, white).empty());
    EXPECT_TRUE(cache.Bands(button, {0, 0, 64, 48}, 100, white).empty()) << "the border";
    EXPECT_TRUE(cache.Bands(button, {0, 10, 8, 20}, 100, white).empty()) << "a side edge";
    EXPECT_TRUE(cache.Bands(button, {8, 8, 48, 32}, 100, {255, 255, 255, 128}).empty()) << "a fade";
    // Rows alike, but clear at the picture's left: not opaque, so not a fill.
    EXPECT_TRUE(cache.Bands(button, {0, 10, 4, 5}, 100, white).empty());
    EXPECT_TRUE(cache.Bands(button, {8, 8, 48, 32}, 0, white).empty());
    EXPECT_TRUE(cache.Bands(button, {40, 40, 48, 32}, 100, white).empty()) << "past the edge";
}

}  // namespace
}  // namespace kl::test
