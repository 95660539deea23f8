#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/OpaqueTexture.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace kl::test {
namespace {

/// A picture's pixel read back from the texture itself (software pictures are streaming).
Rgba TexturePixel(SDL_Texture* texture, int x, int y) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    const Uint32 p =
        *(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch) + x);
    SDL_UnlockTexture(texture);
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
            static_cast<Uint8>(p >> 24)};
}

/// Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
Rgba Quarters(int x, int y) {
    if (y < 2) return x < 2 ? kRed : kGreen;
    return x < 2 ? kBlue : kWhite;
}

class TextureCacheTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddSprite("quarters", 4, 4, Quarters);
        assets.AddPicture("sprites/holed.png", 4, 4, [](int x, int y) {
            return x == 0 && y == 0 ? Rgba{0, 0, 0, 0} : kRed;
        });
        Open(200, 200);
    }
    TextureCache& Cache() { return renderer->Textures(); }
};

TEST_F(TextureCacheTest, PicturesKeepTheirColoursTintsAndOpacityInTheFramesFormat) {
    const TextureCache::View* plain = Cache().File("sprites/quarters.png");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width, 4);
    Uint32 format = 0;
    SDL_QueryTexture(plain->texture, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(TexturePixel(plain->texture, 0, 0), kRed);
    EXPECT_EQ(TexturePixel(plain->texture, 3, 3), kWhite);
    EXPECT_TRUE(IsMarkedOpaque(plain->texture));

    const TextureCache::View* tinted =
        Cache().File("sprites/quarters.png", Color{0.0f, 1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(tinted);
    EXPECT_NE(tinted->texture, plain->texture);
    EXPECT_EQ(TexturePixel(tinted->texture, 0, 0), kBlack) << "red times cyan";
    EXPECT_EQ(TexturePixel(tinted->texture, 3, 3), (Rgba{0, 255, 255, 255}));

    const TextureCache::View* holed = Cache().File("sprites/holed.png");
    ASSERT_TRUE(holed);
    EXPECT_FALSE(IsMarkedOpaque(holed->texture));
    EXPECT_EQ(TexturePixel(holed->texture, 0, 0).a, 0);
    const TextureCache::View* filled = Cache().File("sprites/holed.png", Color{}, true);
    ASSERT_TRUE(filled);
    EXPECT_TRUE(IsMarkedOpaque(filled->texture)) << "asked to be opaque: the hole is filled";
    EXPECT_EQ(TexturePixel(filled->texture, 0, 0).a, 255);

    EXPECT_FALSE(Cache().File("sprites/none.png"));
}

TEST_F(TextureCacheTest, ScaledCopiesAreMadeOnceASizeHoldsAndShowThePictureMirrored) {
    struct Case {
        bool flipX;
        bool flipY;
        Rgba topLeft;
        Rgba bottomRight;
    };
    const Case cases[] = {
        {false, false, kRed, kWhite},
        {true, false, kGreen, kBlue},
        {false, true, kBlue, kGreen},
        {true, true, kWhite, kRed},
    };
    SDL_Texture* picture = Cache().File("sprites/quarters.png")->texture;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flipX) + std::to_string(c.flipY));
        EXPECT_EQ(Cache().Scaled(picture, 60, 60, c.flipX, c.flipY), nullptr)
            << "the first time a picture is drawn SDL scales it";
        SDL_Texture* scaled = Cache().Scaled(picture, 60, 60, c.flipX, c.flipY);
        ASSERT_TRUE(scaled);
        int w = 0;
        int h = 0;
        SDL_QueryTexture(scaled, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 60);
        EXPECT_EQ(h, 60);
        EXPECT_TRUE(Near(TexturePixel(scaled, 8, 8), c.topLeft));
        EXPECT_TRUE(Near(TexturePixel(scaled, 51, 51), c.bottomRight));
        EXPECT_TRUE(IsMarkedOpaque(scaled)) << "an opaque picture's copy stays opaque";
        EXPECT_EQ(Cache().Scaled(picture, 60, 60, c.flipX, c.flipY), scaled) << "kept";
    }
    // A zooming camera: a new size every frame is scaled as it is drawn, then made once it holds.
    Cache().NewFrame();
    EXPECT_EQ(Cache().Scaled(picture, 70, 70, false, false), nullptr);
    Cache().NewFrame();
    EXPECT_EQ(Cache().Scaled(picture, 80, 80, false, false), nullptr);
    Cache().NewFrame();
    SDL_Texture* held = Cache().Scaled(picture, 80, 80, false, false);
    ASSERT_TRUE(held);
    // Two sizes in one frame (two players' shadows): the copy the frame drew is not destroyed
    // under it; the other size is scaled as drawn.
    Cache().NewFrame();
    EXPECT_EQ(Cache().Scaled(picture, 80, 80, false, false), held);
    EXPECT_EQ(Cache().Scaled(picture, 90, 90, false, false), nullptr);
    EXPECT_EQ(Cache().Scaled(picture, 80, 80, false, false), held);
    EXPECT_EQ(Cache().Scaled(picture, 90, 90, false, false), nullptr) << "asked twice, still drawn";
    const std::vector<SDL_Texture*> retired = Cache().TakeRetired();
    EXPECT_EQ(std::find(retired.begin(), retired.end(), held), retired.end());
    EXPECT_TRUE(Near(TexturePixel(held, 75, 75), kWhite));

    EXPECT_EQ(Cache().Scaled(picture, 6, 6, false, false), nullptr) << "too small to pay";
    TextureCache::TextRequest r;
    r.text = "not a picture";
    SDL_Texture* text = Cache().Text(r)->texture;
    Cache().Scaled(text, 100, 40, false, false);
    EXPECT_EQ(Cache().Scaled(text, 100, 40, false, false), nullptr);
}

TEST_F(TextureCacheTest, SmallSizesKeepACopyEachFromTheFirstAskWithinTheirBudget) {
    // Trail stamps: a new size for every stamp, the same sizes again next frame.
    SDL_Texture* picture = Cache().File("sprites/quarters.png")->texture;
    SDL_Texture* ten = Cache().Scaled(picture, 10, 10, false, false);
    ASSERT_TRUE(ten);
    SDL_Texture* twelve = Cache().Scaled(picture, 12, 12, false, false);
    ASSERT_TRUE(twelve);
    EXPECT_NE(ten, twelve);
    SDL_Texture* mirrored = Cache().Scaled(picture, 10, 10, true, false);
    ASSERT_TRUE(mirrored);
    EXPECT_TRUE(Near(TexturePixel(mirrored, 1, 1), kGreen)) << "mirrored: green on the left";
    EXPECT_TRUE(Near(TexturePixel(ten, 1, 1), kRed));
    EXPECT_EQ(Cache().Scaled(picture, 10, 10, false, false), ten) << "kept";
    EXPECT_EQ(Cache().Scaled(picture, 12, 12, false, false), twelve) << "kept beside it";

    // One frame asks for more than the budget holds: all stay for that frame.
    Cache().NewFrame();
    Cache().TakeRetired();
    std::vector<SDL_Texture*> asked;
    std::size_t bytes = 0;
    for (int w = 9; w <= TextureCache::kStampSide; ++w)
        for (int h = 40; h <= TextureCache::kStampSide; ++h) {
            asked.push_back(Cache().Scaled(picture, w, h, false, false));
            ASSERT_TRUE(asked.back()) << w << "x" << h;
            bytes += static_cast<std::size_t>(w * h) * 4;
        }
    ASSERT_GT(bytes, TextureCache::kStampBytes);
    std::vector<SDL_Texture*> retired = Cache().TakeRetired();
    EXPECT_NE(std::find(retired.begin(), retired.end(), ten), retired.end()) << "an older one";
    for (SDL_Texture* t : retired)
        EXPECT_EQ(std::find(asked.begin(), asked.end(), t), asked.end()) << "drawn this frame";
    // The next frame keeps the newest within the budget.
    Cache().NewFrame();
    retired = Cache().TakeRetired();
    EXPECT_NE(std::find(retired.begin(), retired.end(), asked.front()), retired.end());
    EXPECT_EQ(std::find(retired.begin(), retired.end(), asked.back()), retired.end());
    EXPECT_EQ(
        Cache().Scaled(picture, TextureCache::kStampSide, TextureCache::kStampSide, false, false),
        asked.back());
}

TEST_F(TextureCacheTest, APartOfAPictureIsScaledAloneAndKeptWhileThePartHolds) {
    // What shows of a picture reaching past the screen: the right half of the quarters.
    SDL_Texture* picture = Cache().File("sprites/quarters.png")->texture;
    const SDL_Rect right{2, 0, 2, 4};
    EXPECT_EQ(Cache().Scaled(picture, 40, 80, false, false, &right), nullptr);
    SDL_Texture* half = Cache().Scaled(picture, 40, 80, false, false, &right);
    ASSERT_TRUE(half);
    EXPECT_TRUE(Near(TexturePixel(half, 5, 5), kGreen));
    EXPECT_TRUE(Near(TexturePixel(half, 34, 75), kWhite));
    EXPECT_EQ(Cache().Scaled(picture, 40, 80, false, false, &right), half) << "kept";
    // Another part at the same size (a later frame) is another picture: made again once it
    // holds.
    Cache().NewFrame();
    const SDL_Rect left{0, 0, 2, 4};
    EXPECT_EQ(Cache().Scaled(picture, 40, 80, false, false, &left), nullptr);
    SDL_Texture* other = Cache().Scaled(picture, 40, 80, false, false, &left);
    ASSERT_TRUE(other);
    EXPECT_TRUE(Near(TexturePixel(other, 5, 5), kRed));
    EXPECT_TRUE(Near(TexturePixel(other, 34, 75), kBlue));
    // Parts outside the picture, or mirrored, are not made.
    const SDL_Rect outside{3, 0, 2, 4};
    Cache().Scaled(picture, 40, 80, false, false, &outside);
    EXPECT_EQ(Cache().Scaled(picture, 40, 80, false, false, &outside), nullptr);
    Cache().Scaled(picture, 40, 80, true, false, &right);
    EXPECT_EQ(Cache().Scaled(picture, 40, 80, true, false, &right), nullptr);
}

TEST_F(TextureCacheTest, TheScaledCopyDrawsWhatSdlsScalingDrew) {
    Load([&](Scene& s) {
        AddCamera(s, 10.0f, {0.0f, 0.0f, 1.0f, 1.0f});
        auto& o = s.CreateObject("Quarters");
        o.SetLocalScale({-1.2f, 1.2f, 1.0f});  // 48 × 48 px, mirrored
        o.AddComponent<SpriteRenderer>("quarters");
    });
    Frame();  // SDL scales
    const UniqueSurface first = std::move(frame);
    Frame();  // the pre-scaled copy
    for (const auto& [x, y] : {std::pair{82, 82}, {117, 82}, {82, 117}, {117, 117}, {100, 60}}) {
        const auto* a = static_cast<const Uint8*>(first->pixels) + y * first->pitch + 4 * x;
        EXPECT_TRUE(Near(Rgba{a[0], a[1], a[2], a[3]}, Pixel(x, y)))
            << x << "," << y << ": " << Pixel(x, y);
    }
    EXPECT_TRUE(Near(Pixel(82, 82), kGreen)) << "mirrored: green on the left";
}

TEST_F(TextureCacheTest, RenderedStringsStayWithinTheirBytesAndFontsWithinTheirCount) {
    // Room for a few strings only: beyond the kept ones the oldest go.
    TextureCache cache(renderer->Sdl(), assets.Dir(), log, 10000, 1);
    TextureCache::TextRequest r;
    r.pixelSize = 20;
    std::string text;
    SDL_Texture* newest = nullptr;
    for (std::size_t i = 0; i < TextureCache::kTextsKept + 20; ++i) {
        text = "line " + std::to_string(i);
        r.text = text;
        newest = cache.Text(r)->texture;
    }
    EXPECT_EQ(cache.TextEntries(), TextureCache::kTextsKept);
    EXPECT_EQ(cache.Text(r)->texture, newest) << "the newest is kept";
    std::size_t bytes = 0;
    for (std::size_t i = 20; i < TextureCache::kTextsKept + 20; ++i) {
        text = "line " + std::to_string(i);
        r.text = text;
        const TextureCache::View* v = cache.Text(r);
        bytes += static_cast<std::size_t>(v->width * v->height) * 4;
    }
    EXPECT_EQ(cache.TextBytes(), bytes) << "the count follows what is kept";

    // A text growing in: a new size each frame. Fonts close, texts still draw.
    r.text = "grow";
    for (int size = 8; size < 8 + 3 * static_cast<int>(TextureCache::kFontsKept); ++size) {
        r.pixelSize = size;
        ASSERT_TRUE(cache.Text(r)) << size;
        EXPECT_LE(cache.OpenFonts(), TextureCache::kFontsKept);
    }
    r.pixelSize = 8;
    r.color = {255, 0, 0, 255};
    EXPECT_TRUE(cache.Text(r)) << "a closed size opens again";
    EXPECT_TRUE(cache.Font({}, 8));
}

}  // namespace
}  // namespace kl::test
