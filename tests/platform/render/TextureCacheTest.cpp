/*
 * Drives TextureCache, and below it ScaledCopies, on SDL's software renderer, and reads the
 * textures' own pixels back to see what was made. The tests play the part of the drawing code:
 * they call NewFrame to pass time, ask for pictures, texts and copies, and take a null copy to
 * mean that the picture is to be drawn another way. Whether a copy is made depends on what was
 * asked before, in this frame and the last, so the order and number of asks matter. Textures the
 * cache lets go of are collected through TakeRetired, which the tests search for those that must
 * or must not have gone.
 */
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/OpaqueTexture.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/ScaledCopies.h"
#include "platform/render/SpriteRenderer.h"

namespace kl::test {
namespace {

/// A picture's pixel read back from the texture itself (software pictures are streaming).
Rgba TexturePixel(SDL_Texture* texture, int x, int y) {
    void* pixels = nullptr;
    int pitch = 0;
    // A failed lock marks the test failed but does not stop it; the caller then compares against
    // an empty colour.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        ADD_FAILURE() << SDL_GetError();
        return {};
    }
    // The pitch is in bytes, so the row is stepped to in bytes and the column in 32-bit pixels:
    // with a pitch of 16, pixel (3, 2) is at byte 2 * 16 + 3 * 4 = 44. It is copied out before the
    // unlock, after which the pointer may not be used.
    const Uint32 p =
        *(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch) + x);
    SDL_UnlockTexture(texture);
    // ARGB8888 holds alpha in the top byte, then red, green and blue. A texture in another format
    // would come out with its channels mixed up.
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p),
            static_cast<Uint8>(p >> 24)};
}

/// Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
Rgba Quarters(int x, int y) {
    // Only the step from 1 to 2 matters, so a larger picture divides its coordinates down to 0 to
    // 3 first: at 100 pixels, x / 25 is 1 at x = 49 (red) and 2 at x = 50 (green).
    if (y < 2) return x < 2 ? kRed : kGreen;
    return x < 2 ? kBlue : kWhite;
}

// Gives the tests a 4 × 4 and a 100 × 100 picture of the same quarters, because the cache treats
// small and larger pictures by different rules, and a third one with a hole.
class TextureCacheTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddSprite("quarters", 4, 4, Quarters);
        // Larger than a small picture: one scaled copy per mirroring, made once a size holds.
        assets.AddSprite("quarters100", 100, 100,
                         [](int x, int y) { return Quarters(x / 25, y / 25); });
        // One clear pixel out of sixteen is enough to keep the picture from being marked opaque.
        assets.AddPicture("sprites/holed.png", 4, 4, [](int x, int y) {
            return x == 0 && y == 0 ? Rgba{0, 0, 0, 0} : kRed;
        });
        Open(200, 200);
    }
    // This is the renderer's own cache, so what a test asks of it and what Frame() draws act on
    // the same kept copies. Tests that need other limits or a fresh start build a cache of their
    // own.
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

    // The tint multiplies each channel when the picture is loaded, into a texture of its own: red
    // (255, 0, 0) times (0, 1, 1) is black, and white becomes (0, 255, 255).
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
    // The file is already loaded with its hole. The request for an opaque picture must not be
    // answered with that entry, or both checks below would fail.
    const TextureCache::View* filled = Cache().File("sprites/holed.png", Color{}, true);
    ASSERT_TRUE(filled);
    EXPECT_TRUE(IsMarkedOpaque(filled->texture)) << "asked to be opaque: the hole is filled";
    EXPECT_EQ(TexturePixel(filled->texture, 0, 0).a, 255);

    // A file that is not there gives a null view, so callers have to test before they read the
    // texture.
    EXPECT_FALSE(Cache().File("sprites/none.png"));
}

// A figure's kit parts are recoloured once when loaded and then drawn untinted.
TEST_F(TextureCacheTest, ARecolouredSpriteIsItsPictureWithTheColourLoadedInAndItsFrame) {
    // Both pointers are held across later lookups, so the test relies on a view staying where it
    // is when another sprite is loaded.
    const TextureCache::SpriteView* plain = Cache().Sprite("quarters");
    const TextureCache::SpriteView* cyan = Cache().Sprite("quarters#00ffff");
    ASSERT_TRUE(plain);
    ASSERT_TRUE(cyan);
    EXPECT_NE(cyan->picture->texture, plain->picture->texture);
    EXPECT_EQ(TexturePixel(cyan->picture->texture, 0, 0), kBlack) << "red times cyan";
    EXPECT_EQ(TexturePixel(cyan->picture->texture, 3, 3), (Rgba{0, 255, 255, 255}));
    EXPECT_EQ(TexturePixel(plain->picture->texture, 0, 0), kRed) << "the plain one stays";
    EXPECT_EQ(cyan->frame.pixelSize.x, plain->frame.pixelSize.x);
    EXPECT_EQ(cyan->frame.pivot.y, plain->frame.pivot.y);
    // Compares the views and not the colours: a difference in the case of the hex digits must not
    // load a second picture.
    EXPECT_EQ(Cache().Sprite("quarters#00FFFF")->picture, cyan->picture)
        << "the same colour is the same picture";
    EXPECT_FALSE(Cache().Sprite("nothing#00ffff"));
}

TEST_F(TextureCacheTest, OnlyASmallPictureWhiteAllOverIsMarkedSolidWhite) {
    assets.AddPicture("sprites/white.png", 8, 8, [](int, int) { return kWhite; });
    // A single pixel one step short of white, 254 in blue, must be enough to refuse the mark.
    assets.AddPicture("sprites/almost.png", 8, 8, [](int x, int y) {
        return x == 7 && y == 7 ? Rgba{255, 255, 254, 255} : kWhite;
    });
    // White all over but too large to be marked; together with the 8 × 8 picture it puts the limit
    // somewhere between the two sizes.
    assets.AddPicture("sprites/big_white.png", 80, 80, [](int, int) { return kWhite; });
    const struct {
        const char* file;
        bool solid;
    } cases[] = {{"sprites/white.png", true},
                 {"sprites/almost.png", false},
                 {"sprites/big_white.png", false},
                 {"sprites/quarters.png", false},
                 {"sprites/holed.png", false}};
    for (const auto& c : cases) {
        const TextureCache::View* v = Cache().File(c.file);
        ASSERT_TRUE(v) << c.file;
        EXPECT_EQ(IsSolidWhite(v->texture), c.solid) << c.file;
    }
    EXPECT_TRUE(IsMarkedOpaque(Cache().File("sprites/white.png")->texture));
    // The mark belongs to the loaded texture and not to the file, which was marked when it was
    // loaded without a tint.
    EXPECT_FALSE(
        IsSolidWhite(Cache().File("sprites/white.png", Color{1.0f, 0.0f, 0.0f, 1.0f})->texture))
        << "tinted when loaded: red, not white";
}

TEST_F(TextureCacheTest, PalettePicturesLoadPlainTintedAndOpaque) {
    assets.AddPalettePicture("sprites/palette.png", 4, 4, Quarters);
    const TextureCache::View* plain = Cache().File("sprites/palette.png");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(IsMarkedOpaque(plain->texture));
    const TextureCache::View* tinted =
        Cache().File("sprites/palette.png", Color{0.0f, 1.0f, 1.0f, 1.0f}, true);
    ASSERT_TRUE(tinted) << "a palette picture with a tint (SDL cannot modulate its blit)";
    EXPECT_TRUE(IsMarkedOpaque(tinted->texture));
    struct Case {
        int x, y;
        Rgba plain, tinted;
    };
    // One corner from each quarter. Cyan takes away red alone, so green and blue stay as they are
    // while red turns black and white turns cyan.
    for (const Case& c : {Case{0, 0, kRed, kBlack}, Case{3, 0, kGreen, kGreen},
                          Case{0, 3, kBlue, kBlue}, Case{3, 3, kWhite, Rgba{0, 255, 255, 255}}}) {
        EXPECT_EQ(TexturePixel(plain->texture, c.x, c.y), c.plain) << c.x << "," << c.y;
        EXPECT_EQ(TexturePixel(tinted->texture, c.x, c.y), c.tinted) << c.x << "," << c.y;
    }
}

TEST_F(TextureCacheTest, ScaledCopiesAreMadeOnceASizeHoldsAndShowThePictureMirrored) {
    struct Case {
        bool flipX;
        bool flipY;
        Rgba topLeft;
        Rgba bottomRight;
    };
    // A mirroring moves whole quarters: with flipX the right side comes to the left, so the
    // top-left shows green and the bottom-right shows blue.
    const Case cases[] = {
        {false, false, kRed, kWhite},
        {true, false, kGreen, kBlue},
        {false, true, kBlue, kGreen},
        {true, true, kWhite, kRed},
    };
    SDL_Texture* picture = Cache().File("sprites/quarters100.png")->texture;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flipX) + std::to_string(c.flipY));
        EXPECT_EQ(Cache().Scaled(picture, 60, 60, c.flipX, c.flipY), nullptr)
            << "the first time a picture is drawn SDL scales it";
        // The second ask may come in the same frame as the first; no NewFrame is needed between
        // them. Each mirroring starts its own count, so the first ask returned null for all four.
        SDL_Texture* scaled = Cache().Scaled(picture, 60, 60, c.flipX, c.flipY);
        ASSERT_TRUE(scaled);
        int w = 0;
        int h = 0;
        SDL_QueryTexture(scaled, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, 60);
        EXPECT_EQ(h, 60);
        // The quarters meet at pixel 30 of 60, so 8 and 51 lie well away from the colours mixed by
        // smooth scaling.
        EXPECT_TRUE(Near(TexturePixel(scaled, 8, 8), c.topLeft));
        EXPECT_TRUE(Near(TexturePixel(scaled, 51, 51), c.bottomRight));
        EXPECT_TRUE(IsMarkedOpaque(scaled)) << "an opaque picture's copy stays opaque";
        EXPECT_EQ(Cache().Scaled(picture, 60, 60, c.flipX, c.flipY), scaled) << "kept";
    }
    // A zooming camera: a new size every frame is scaled as it is drawn, then made once it holds.
    Cache().NewFrame();
    // 70 is asked for once and 80 in the next frame, so neither has been asked for twice running;
    // 80 gets its copy only when the frame after repeats it.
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
    // A larger picture has one copy per mirroring, so making the one at 90 would push out the copy
    // at 80 that this frame has already used.
    EXPECT_EQ(Cache().Scaled(picture, 90, 90, false, false), nullptr);
    EXPECT_EQ(Cache().Scaled(picture, 80, 80, false, false), held);
    EXPECT_EQ(Cache().Scaled(picture, 90, 90, false, false), nullptr) << "asked twice, still drawn";
    // A copy that had been replaced would turn up in this list. Its absence, and the pixel read
    // below, show that it is still held.
    const std::vector<SDL_Texture*> retired = Cache().TakeRetired();
    EXPECT_EQ(std::find(retired.begin(), retired.end(), held), retired.end());
    EXPECT_TRUE(Near(TexturePixel(held, 75, 75), kWhite));

    // This limit is for larger pictures; a 4 × 4 picture does get a copy at 6 × 6 in a later test.
    EXPECT_EQ(Cache().Scaled(picture, 6, 6, false, false), nullptr) << "too small to pay";
    TextureCache::TextRequest r;
    r.text = "not a picture";
    SDL_Texture* text = Cache().Text(r)->texture;
    // The first answer is dropped on purpose: only a null on the second ask shows that a text is
    // refused and not merely waiting.
    Cache().Scaled(text, 100, 40, false, false);
    EXPECT_EQ(Cache().Scaled(text, 100, 40, false, false), nullptr);
}

TEST_F(TextureCacheTest, AZoomingWorldMakesNoCopiesOfItsLargerPicturesAndKeepsTheSteadyOnes) {
    SDL_Texture* large = Cache().File("sprites/quarters100.png")->texture;
    SDL_Texture* small = Cache().File("sprites/quarters.png")->texture;
    // One world pass per frame at `scale`, asking for the large picture at `size` twice (two
    // asks in a row make a copy when the world holds still).
    const auto frame = [&](float scale, int size) {
        // NewFrame comes before BeginWorld, so the new scale is compared with that of an earlier
        // frame's pass.
        Cache().NewFrame();
        Cache().BeginWorld(scale);
        Cache().Scaled(large, size, size, false, false);
        SDL_Texture* copy = Cache().Scaled(large, size, size, false, false);
        // Has to be read before EndWorld, after which WorldZooming answers false whatever the
        // scale did.
        const bool zooming = Cache().WorldZooming();
        Cache().EndWorld();
        return std::pair{copy, zooming};
    };
    // There is no earlier scale to differ from in the first pass, so it does not count as zooming
    // and the second ask makes the copy.
    const auto [steady, stillBefore] = frame(10.0f, 60);
    ASSERT_TRUE(steady) << "a steady world keeps its copy";
    EXPECT_FALSE(stillBefore);

    // The zoom pulse: the scale changes every frame, and a size that holds for two asks (the
    // turn of the pulse) still gets no copy.
    const struct {
        // Size 66 comes in two frames running while the scale goes from 11.0 to 10.9. Without the
        // zoom rule that would be enough for a copy.
        float scale;
        int size;
    } zoom[] = {{10.5f, 63}, {11.0f, 66}, {10.9f, 66}, {10.2f, 61}};
    for (const auto& z : zoom) {
        const auto [copy, zooming] = frame(z.scale, z.size);
        EXPECT_TRUE(zooming) << z.scale;
        EXPECT_EQ(copy, nullptr) << z.scale;
    }
    // Small pictures keep a copy per size even so (particles repeat their sizes).
    Cache().BeginWorld(10.4f);
    // A single ask is enough here, although the scale has moved again from 10.2 to 10.4.
    EXPECT_TRUE(Cache().Scaled(small, 7, 7, false, false));
    Cache().EndWorld();
    // The screens drawn after the world are not the world: their copies are made as before.
    EXPECT_FALSE(Cache().WorldZooming());

    // Back at the steady size: the copy from before the zoom is still there.
    const auto [back, zoomingBack] = frame(10.0f, 60);
    EXPECT_TRUE(zoomingBack) << "the scale still changed since the last frame";
    EXPECT_EQ(back, steady);
    const std::vector<SDL_Texture*> retired = Cache().TakeRetired();
    EXPECT_EQ(std::find(retired.begin(), retired.end(), steady), retired.end());
    // Once the scale holds, a new size is copied again (the zoom's last size is not 40 exactly).
    frame(10.1f, 61);
    const auto [settled, stillAfter] = frame(10.1f, 61);
    EXPECT_FALSE(stillAfter);
    EXPECT_TRUE(settled);
}

TEST_F(TextureCacheTest, PicturesNotLookedUpForAWhileGoWithTheirCopiesAndComeBackWhenAsked) {
    SDL_Texture* gone = Cache().File("sprites/quarters100.png")->texture;
    Cache().Scaled(gone, 60, 60, false, false);
    SDL_Texture* scaled = Cache().Scaled(gone, 60, 60, false, false);
    // Looked up by sprite name, as it is in the loop below; that lookup is what keeps the picture
    // in use.
    SDL_Texture* small = Cache().Sprite("quarters")->picture->texture;
    SDL_Texture* dot = Cache().Scaled(small, 10, 10, false, false);
    ASSERT_TRUE(scaled && dot);
    // Empties the list, so that what is taken after the loop was retired during the loop.
    Cache().TakeRetired();
    // The small picture is drawn every frame; the large one is not.
    for (unsigned frame = 0; frame < TextureCache::kPictureFrames + 31; ++frame) {
        Cache().NewFrame();
        // Both asks are needed in each frame: the lookup keeps the picture and the second ask
        // keeps its copy.
        ASSERT_TRUE(Cache().Sprite("quarters"));
        ASSERT_EQ(Cache().Scaled(small, 10, 10, false, false), dot) << frame;
    }
    // The list has gathered over the whole loop. The large picture must have gone by the end of
    // it; the exact frame is left open, which is why the loop runs past kPictureFrames. The
    // textures are compared as pointers and not read.
    const std::vector<SDL_Texture*> retired = Cache().TakeRetired();
    for (SDL_Texture* t : {gone, scaled})
        EXPECT_NE(std::find(retired.begin(), retired.end(), t), retired.end());
    for (SDL_Texture* t : {small, dot})
        EXPECT_EQ(std::find(retired.begin(), retired.end(), t), retired.end()) << "still drawn";
    // 400 bytes are left for the 10 × 10 copy; the 60 × 60 one took its 14400 bytes out of the
    // count when it went.
    EXPECT_EQ(Cache().ScaledBytes(), std::size_t{10 * 10 * 4});
    const TextureCache::View* again = Cache().File("sprites/quarters100.png");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 100);
    EXPECT_TRUE(Near(TexturePixel(again->texture, 99, 99), kWhite)) << "loaded again";
}

TEST_F(TextureCacheTest, WhatIsHeldIsCountedByKindAndGoesWithItsPicture) {
    SDL_Texture* large = Cache().File("sprites/quarters100.png")->texture;
    SDL_Texture* small = Cache().File("sprites/quarters.png")->texture;
    Cache().Scaled(large, 60, 50, false, false);
    ASSERT_TRUE(Cache().Scaled(large, 60, 50, false, false));
    ASSERT_TRUE(Cache().Scaled(small, 10, 8, false, false));
    TextureCache::Footprint held = Cache().Held();
    // Four bytes a pixel: (10000 + 16) * 4 = 40064 for the pictures, 12000 for the large one's
    // copy and 320 for the small one's, 52384 in total.
    EXPECT_EQ(held.pictures, std::size_t{(100 * 100 + 4 * 4) * 4});
    EXPECT_EQ(held.scaled, std::size_t{60 * 50 * 4}) << "the small copy is counted apart";
    EXPECT_EQ(held.small, std::size_t{10 * 8 * 4});
    EXPECT_EQ(held.widgets + held.texts + held.turned, 0u);
    EXPECT_EQ(held.Total(), held.pictures + held.scaled + held.small);
    // The large picture is no longer looked up: it goes with its copy, and so do their bytes.
    for (unsigned frame = 0; frame < TextureCache::kPictureFrames + 31; ++frame) {
        Cache().NewFrame();
        ASSERT_TRUE(Cache().File("sprites/quarters.png"));
        ASSERT_TRUE(Cache().Scaled(small, 10, 8, false, false));
    }
    // Held() gives a value as of the call, so it has to be asked again to see the change: 64 bytes
    // of pictures and the 320 of the small copy remain.
    held = Cache().Held();
    EXPECT_EQ(held.pictures, std::size_t{4 * 4 * 4});
    EXPECT_EQ(held.scaled, 0u);
    EXPECT_EQ(held.small, std::size_t{10 * 8 * 4});
}

// A backdrop drawn only through its kept copy gives its pixels back, and has them again in the
// same texture as soon as anything else needs them.
TEST_F(TextureCacheTest, ALargeOpaquePictureDrawnThroughItsCopyGivesItsPixelsBackUntilNeeded) {
    // 520 * 520 * 4 is 1081600 bytes.
    constexpr int kSide = 520;  // over a megabyte
    // 520 / 4 is 130, so the colours change at pixel 260 in both directions.
    const auto colour = [](int x, int y) { return Quarters(x / 130, y / 130); };
    assets.AddPicture("sprites/backdrop.png", kSide, kSide, colour);
    struct Case {
        const char* need;
        std::function<void(TextureCache&, SDL_Texture*)> ask;
    };
    // Each entry is one kind of ask that the kept 400 × 400 copy cannot answer, so the picture's
    // own pixels are needed again.
    const Case cases[] = {
        {"another size",
         [](TextureCache& c, SDL_Texture* t) { c.Scaled(t, 300, 300, false, false); }},
        {"mirrored", [](TextureCache& c, SDL_Texture* t) { c.Scaled(t, 400, 400, true, false); }},
        {"drawn as it is", [](TextureCache& c, SDL_Texture* t) { c.NeedPixels(t); }},
        {"as a widget",
         [](TextureCache& c, SDL_Texture* t) {
             // WidgetCopy takes the tint by reference and may change it, so it needs a variable of
             // its own.
             SDL_Color tint{255, 255, 255, 255};
             c.WidgetCopy(t, nullptr, 300, 300, false, false, tint);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.need);
        // A new cache for each case starts with the picture whole and with no copies, so one case
        // cannot restore the pixels for the next.
        TextureCache cache(renderer->Sdl(), assets.Dir(), log);
        SDL_Texture* picture = cache.File("sprites/backdrop.png")->texture;
        SDL_Texture* small = cache.File("sprites/quarters100.png")->texture;
        const std::size_t whole = std::size_t{kSide * kSide * 4} + 100 * 100 * 4;
        SDL_Texture* copy = nullptr;
        // The same size in each of four frames: the second ask makes the copy, and from then on
        // nothing uses the picture itself. The small picture goes through the same steps, to show
        // that size decides.
        for (int frame = 0; frame < 4; ++frame) {
            cache.NewFrame();
            copy = cache.Scaled(picture, 400, 400, false, false);
            cache.Scaled(small, 60, 60, false, false);
        }
        ASSERT_TRUE(copy);
        // Only the 40000 bytes of the 100 × 100 picture are still counted.
        EXPECT_EQ(cache.Held().pictures, whole - std::size_t{kSide * kSide * 4});
        EXPECT_TRUE(Near(TexturePixel(picture, 10, 10), Rgba{0, 0, 0, 0})) << "given back";
        EXPECT_TRUE(Near(TexturePixel(small, 10, 10), kRed)) << "a small picture keeps its own";
        // An ask that the kept copy can answer must not bring the pixels back.
        EXPECT_EQ(cache.Scaled(picture, 400, 400, false, false), copy) << "the copy is drawn";
        EXPECT_TRUE(Near(TexturePixel(copy, 390, 390), kWhite));

        c.ask(cache, picture);
        // Drawing code may still hold this pointer, so the pixels have to return to the same
        // texture and not to a new one.
        EXPECT_EQ(cache.File("sprites/backdrop.png")->texture, picture) << "the same texture";
        EXPECT_EQ(cache.Held().pictures, whole);
        // One point in each quarter, the last being the picture's last pixel, so a picture
        // restored only in part would show.
        for (const auto& [x, y] : {std::pair{10, 10}, {400, 10}, {10, 400}, {519, 519}})
            EXPECT_TRUE(Near(TexturePixel(picture, x, y), colour(x, y))) << x << "," << y;
    }
}

// Its file gone while it was set aside: one log line naming the file, and it is drawn as it
// reads, with no attempt every frame.
TEST_F(TextureCacheTest, ASetAsidePictureWhoseFileWentIsOneLogLine) {
    assets.AddPicture("sprites/backdrop.png", 520, 520, [](int, int) { return kBlue; });
    TextureCache cache(renderer->Sdl(), assets.Dir(), log);
    SDL_Texture* picture = cache.File("sprites/backdrop.png")->texture;
    for (int frame = 0; frame < 4; ++frame) {
        cache.NewFrame();
        cache.Scaled(picture, 400, 400, false, false);
    }
    ASSERT_TRUE(Near(TexturePixel(picture, 10, 10), Rgba{0, 0, 0, 0})) << "set aside";
    const std::filesystem::path file = assets.Dir() / "sprites" / "backdrop.png";
    // Removed only now, with the pixels already set aside, so that bringing them back has no file
    // to read. The log is then cleared to leave out anything written earlier.
    std::filesystem::remove(file);
    log->Clear();
    // Three frames with two asks each give six occasions to load the file again; one line in the
    // log means that the failure is remembered.
    for (int frame = 0; frame < 3; ++frame) {
        cache.NewFrame();
        cache.Scaled(picture, 300, 300, false, false);
        cache.NeedPixels(picture);
    }
    const std::vector<std::string> lines(log->Lines().begin(), log->Lines().end());
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 looks for the text at the start of the line only, so the reason that
    // follows the file name is left free.
    EXPECT_EQ(lines[0].rfind("render: cannot load picture again " + file.string(), 0), 0u)
        << lines[0];
}

TEST_F(TextureCacheTest, SmallPicturesKeepACopyAtEverySizeTheyAreDrawnAt) {
    // A trail: one small picture at several sizes in one frame, every frame.
    SDL_Texture* dot = Cache().File("sprites/quarters.png")->texture;
    // Kept in the order of the sizes, so first[3] is the 40 × 40 copy that the mirrored one is
    // compared with below.
    std::vector<SDL_Texture*> first;
    for (const int size : {6, 12, 20, 40}) {
        SDL_Texture* copy = Cache().Scaled(dot, size, size, false, false);
        ASSERT_TRUE(copy) << "made on the first ask: " << size;
        int w = 0;
        SDL_QueryTexture(copy, nullptr, nullptr, &w, nullptr);
        EXPECT_EQ(w, size);
        first.push_back(copy);
    }
    // 36 + 144 + 400 + 1600 is 2180 pixels, or 8720 bytes: all four copies are held at once,
    // unlike a larger picture's.
    EXPECT_EQ(Cache().ScaledBytes(), std::size_t{(36 + 144 + 400 + 1600) * 4});
    std::size_t i = 0;
    for (const int size : {6, 12, 20, 40})
        EXPECT_EQ(Cache().Scaled(dot, size, size, false, false), first[i++]) << "kept " << size;
    SDL_Texture* mirrored = Cache().Scaled(dot, 40, 40, true, false);
    ASSERT_TRUE(mirrored);
    EXPECT_NE(mirrored, first[3]);
    EXPECT_TRUE(Near(TexturePixel(mirrored, 5, 5), kGreen));
    EXPECT_TRUE(Near(TexturePixel(mirrored, 34, 34), kBlue));
    // The answer is the picture itself and not null, so no copy is made and the caller can draw
    // what it gets.
    EXPECT_EQ(Cache().Scaled(dot, 4, 4, false, false), dot) << "its own size: the picture";
    // A tint and a fade are taken into the copy, which is then drawn as it is.
    SDL_Color tint{0, 255, 255, 128};
    SDL_Texture* faded = Cache().Scaled(dot, 4, 4, false, false, nullptr, &tint);
    ASSERT_TRUE(faded);
    EXPECT_NE(faded, dot);
    // No channel can exceed 255, so a sum of 1020 proves that all four are white. A caller that
    // drew with the old tint as well would apply it twice.
    EXPECT_EQ(tint.r + tint.g + tint.b + tint.a, 4 * 255) << "the tint comes back white";
    EXPECT_FALSE(IsMarkedOpaque(faded));
    EXPECT_EQ(TexturePixel(faded, 0, 0), (Rgba{0, 0, 0, 128})) << "red times cyan, half faded";
    EXPECT_EQ(TexturePixel(faded, 3, 3), (Rgba{0, 255, 255, 128}));
    // The first variable is white by now, so the same request needs a new one with the tint in it.
    SDL_Color again{0, 255, 255, 128};
    EXPECT_EQ(Cache().Scaled(dot, 4, 4, false, false, nullptr, &again), faded) << "kept";
    EXPECT_EQ(Cache().Scaled(dot, 400, 400, false, false), nullptr)
        << "drawn large, a small picture is no longer small";
}

TEST_F(TextureCacheTest, WidgetsAreCopiedAtTheirSizeOnceDrawnTheSameWayAgain) {
    SDL_Texture* picture = Cache().File("sprites/quarters100.png")->texture;
    // The green quarter: 50 pixels from the left, at the top, 50 × 50.
    const SDL_Rect topRight{50, 0, 50, 50};
    SDL_Color tint{255, 255, 255, 255};
    EXPECT_EQ(Cache().WidgetCopy(picture, &topRight, 20, 30, false, false, tint), nullptr)
        << "the first time it is drawn scaled";
    SDL_Texture* copy = Cache().WidgetCopy(picture, &topRight, 20, 30, false, false, tint);
    ASSERT_TRUE(copy) << "asked again: copied";
    int w = 0;
    int h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 30);
    EXPECT_TRUE(Near(TexturePixel(copy, 10, 15), kGreen)) << "only the part";
    EXPECT_EQ(Cache().WidgetCopy(picture, &topRight, 20, 30, false, false, tint), copy) << "kept";

    // A pulse: a new size at every ask is never copied.
    for (int size = 50; size < 60; ++size)
        EXPECT_EQ(Cache().WidgetCopy(picture, nullptr, size, size, false, false, tint), nullptr);
    // Null also on the second ask, where Scaled would hand back the picture: here the caller draws
    // the picture itself.
    EXPECT_EQ(Cache().WidgetCopy(picture, nullptr, 100, 100, false, false, tint), nullptr);
    EXPECT_EQ(Cache().WidgetCopy(picture, nullptr, 100, 100, false, false, tint), nullptr)
        << "at its own size, untinted, the picture is copied as it is";

    // A tint is taken in and comes back white.
    SDL_Color faded{255, 255, 255, 64};
    // The first ask makes no copy and must leave the tint alone. The same variable goes into the
    // second ask, and its 64 has to end up in the copy's alpha.
    Cache().WidgetCopy(picture, nullptr, 100, 100, false, false, faded);
    SDL_Texture* fadedCopy = Cache().WidgetCopy(picture, nullptr, 100, 100, false, false, faded);
    ASSERT_TRUE(fadedCopy);
    EXPECT_EQ(faded.a, 255);
    EXPECT_EQ(TexturePixel(fadedCopy, 90, 90), (Rgba{255, 255, 255, 64})) << "white, faded";

    TextureCache::TextRequest r;
    r.text = "a label";
    SDL_Texture* text = Cache().Text(r)->texture;
    SDL_Color white{255, 255, 255, 255};
    Cache().WidgetCopy(text, nullptr, 100, 40, false, false, white);
    EXPECT_EQ(Cache().WidgetCopy(text, nullptr, 100, 40, false, false, white), nullptr)
        << "not a loaded picture";
}

// Tests the store of copies directly, with no TextureCache around it, on a bare software renderer.
// The budget and the rule for when a copy is made are set by each test.
class ScaledCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The members below are made before SetUp runs, so a failure in SDL is caught here and not
        // by a null pointer inside a test.
        ASSERT_TRUE(renderer) << SDL_GetError();
        ASSERT_TRUE(source);
    }
    SDL_Texture* Get(ScaledCopies& copies, int size, bool flipX = false, bool flipY = false) {
        // The null part stands for the whole source, and white for no tint, so two asks differ
        // only in size and mirroring.
        return copies.Get(renderer.get(), source.get(), nullptr, size, size, flipX, flipY,
                          SDL_Color{255, 255, 255, 255}, retired);
    }

    // The order of these members matters: the renderer draws into the surface and the texture
    // belongs to the renderer, so they are built in this order and destroyed in reverse.
    UniqueSurface target{SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)};
    UniqueSdlRenderer renderer{SDL_CreateSoftwareRenderer(target.get())};
    UniqueTexture source{SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, 4, 4)};
    // Copies pushed out by Get or by NewFrame are added here. The tests do not empty it, so it
    // shows all that went since the start.
    std::vector<SDL_Texture*> retired;
};

TEST_F(ScaledCopiesTest, TheLeastRecentlyUsedGoFirstButNoneUsedInThisFrameOrTheLast) {
    // Room for two 10x10 copies (400 bytes each), not three.
    ScaledCopies copies(1000, false);
    // With false as the second constructor argument a copy is made on the first ask; the next test
    // passes true and gets null first.
    SDL_Texture* a = Get(copies, 10);
    SDL_Texture* b = Get(copies, 10, true);
    ASSERT_TRUE(a && b);
    // A third copy would bring the total to 1200 bytes. There is nothing that may go, so the ask
    // is refused and the budget is kept.
    EXPECT_EQ(Get(copies, 10, false, true), nullptr) << "both were drawn in this frame";
    copies.NewFrame(retired);
    EXPECT_EQ(Get(copies, 10, false, true), nullptr) << "and in the last";
    copies.NewFrame(retired);
    // This use makes a the newer of the two, so b is the one to go when the next ask needs room.
    EXPECT_EQ(Get(copies, 10), a) << "kept";
    SDL_Texture* c = Get(copies, 10, false, true);
    ASSERT_TRUE(c);
    EXPECT_EQ(retired, std::vector<SDL_Texture*>{b}) << "b was used least recently";
    EXPECT_EQ(copies.Count(), 2u);
    EXPECT_EQ(copies.Bytes(), 800u);
    // 40 * 40 * 4 is 6400 bytes against 1000: pushing out the others could not make room, and they
    // are not checked again after this.
    EXPECT_EQ(Get(copies, 40), nullptr) << "larger than the budget";
}

TEST_F(ScaledCopiesTest, OnSecondAskACopyIsMadeOnlyForTheSameDrawingInConsecutiveFrames) {
    // A budget of 1048576 bytes is far more than these sizes need, so lack of room cannot be why
    // an ask is refused.
    ScaledCopies copies(1 << 20, true);
    EXPECT_EQ(Get(copies, 10), nullptr);
    copies.NewFrame(retired);
    EXPECT_TRUE(Get(copies, 10)) << "asked in the last frame";
    // A pulse: its sizes come back, but never two frames running.
    for (int round = 0; round < 3; ++round)
        for (const int size : {20, 21, 22}) {
            // Two new frames before each ask leave an empty frame between any two asks, and a
            // given size returns only after six frames.
            copies.NewFrame(retired);
            copies.NewFrame(retired);
            EXPECT_EQ(Get(copies, size), nullptr) << size;
        }
    // The 10 × 10 copy is still there after the 18 frames of the pulse, in which it was not drawn;
    // a kIdleFrames far below that would break this check.
    EXPECT_EQ(copies.Count(), 1u);
    // Not drawn for a while, it goes.
    for (unsigned frame = 0; frame <= ScaledCopies::kIdleFrames; ++frame)
        copies.NewFrame(retired);
    EXPECT_EQ(copies.Count(), 0u);
    // One texture was made in the whole test and one was let go; the refused asks left nothing
    // behind.
    EXPECT_EQ(retired.size(), 1u);
}

TEST_F(TextureCacheTest, APartOfAPictureIsScaledAloneAndKeptWhileThePartHolds) {
    // What shows of a picture reaching past the screen: the right half of the quarters.
    SDL_Texture* picture = Cache().File("sprites/quarters.png")->texture;
    // Columns 2 and 3 over the full height. 2 × 4 pixels drawn at 40 × 80 keep one scale of 20
    // both ways.
    const SDL_Rect right{2, 0, 2, 4};
    // A part waits for a second ask even though the picture is small, where the whole picture
    // would be copied at once.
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
    // The size is the same as that of the kept copy, so the part has to be compared too, or the
    // right half would be drawn for the left.
    EXPECT_EQ(Cache().Scaled(picture, 40, 80, false, false, &left), nullptr);
    SDL_Texture* other = Cache().Scaled(picture, 40, 80, false, false, &left);
    ASSERT_TRUE(other);
    EXPECT_TRUE(Near(TexturePixel(other, 5, 5), kRed));
    EXPECT_TRUE(Near(TexturePixel(other, 34, 75), kBlue));
    // Parts outside the picture, or mirrored, are not made.
    const SDL_Rect outside{3, 0, 2, 4};
    // Column 3 plus a width of 2 ends at 5, past the picture's 4 columns. Both refused cases are
    // asked twice, so that null cannot mean a first ask.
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
    // Moved out because the next Frame() puts its own picture in the same place, which is where
    // Pixel() reads.
    const UniqueSurface first = std::move(frame);
    Frame();  // the pre-scaled copy
    // The sprite covers pixels 76 to 124, so the first four points are one in each quarter, away
    // from the edges, and (100, 60) is background above it.
    for (const auto& [x, y] : {std::pair{82, 82}, {117, 82}, {82, 117}, {117, 117}, {100, 60}}) {
        // The captured frame is read as bytes in the order red, green, blue, alpha, with rows
        // stepped by the surface's own pitch.
        const auto* a = static_cast<const Uint8*>(first->pixels) + y * first->pitch + 4 * x;
        EXPECT_TRUE(Near(Rgba{a[0], a[1], a[2], a[3]}, Pixel(x, y)))
            << x << "," << y << ": " << Pixel(x, y);
    }
    EXPECT_TRUE(Near(Pixel(82, 82), kGreen)) << "mirrored: green on the left";
}

TEST_F(TextureCacheTest, RenderedStringsStayWithinTheirBytesAndFontsWithinTheirCount) {
    // Room for no string at all: beyond the bytes every string goes but those of the last two
    // frames, which always stay (one string a frame), however few the strings are.
    constexpr std::size_t kLines = 68;
    TextureCache cache(renderer->Sdl(), assets.Dir(), log, 10000, 1);
    TextureCache::TextRequest r;
    r.pixelSize = 20;
    std::string text;
    SDL_Texture* newest = nullptr;
    for (std::size_t i = 0; i < kLines; ++i) {
        cache.NewFrame();
        text = "line " + std::to_string(i);
        r.text = text;
        newest = cache.Text(r)->texture;
    }
    EXPECT_EQ(cache.TextEntries(), 2u);
    EXPECT_EQ(cache.Text(r)->texture, newest) << "the newest is kept";
    std::size_t bytes = 0;
    // Asks for just the two kept strings, so their sizes can be added up without a new one
    // entering the cache.
    for (std::size_t i = kLines - 2; i < kLines; ++i) {
        text = "line " + std::to_string(i);
        r.text = text;
        const TextureCache::View* v = cache.Text(r);
        bytes += static_cast<std::size_t>(v->width * v->height) * 4;
    }
    EXPECT_EQ(cache.TextBytes(), bytes) << "the count follows what is kept";

    // A text growing in: a new size each frame. Fonts close, texts still draw.
    r.text = "grow";
    // Three times as many sizes as fonts are kept, with the limit checked after each text, so
    // fonts have to close during a frame and not only at its end.
    for (int size = 8; size < 8 + 3 * static_cast<int>(TextureCache::kFontsKept); ++size) {
        r.pixelSize = size;
        ASSERT_TRUE(cache.Text(r)) << size;
        EXPECT_LE(cache.OpenFonts(), TextureCache::kFontsKept);
    }
    r.pixelSize = 8;
    // No frame has passed since "grow" was drawn at size 8, so that string may still be kept.
    // Another colour makes this a new request, which has to open the font again.
    r.color = {255, 0, 0, 255};
    EXPECT_TRUE(cache.Text(r)) << "a closed size opens again";
    EXPECT_TRUE(cache.Font({}, 8));
}

// A cut picture (libpng spun for ever on this cut of a sprite) is one log line naming the
// file, and then nothing to draw.
TEST_F(TextureCacheTest, ACutPictureIsOneLogLineNamingTheFile) {
    Open(20, 20);
    const std::filesystem::path cut = assets.Dir() / "cut.png";
    std::filesystem::copy_file(KL_TEST_ASSETS_DIR "/sprites/button_green.png", cut);
    // 857 bytes leave one byte of the chunk header that starts at byte 856, where a PNG chunk
    // header takes eight.
    std::filesystem::resize_file(cut, 857);
    TextureCache cache(renderer->Sdl(), assets.Dir(), log);
    log->Clear();
    EXPECT_EQ(cache.File("cut.png"), nullptr);
    // The second ask has to remember the failure; another attempt to load would write a second
    // line, and the whole log is compared below.
    EXPECT_EQ(cache.File("cut.png"), nullptr);
    const std::vector<std::string> lines(log->Lines().begin(), log->Lines().end());
    EXPECT_EQ(lines, std::vector<std::string>{"render: cannot load picture " + cut.string() +
                                              ": not a whole PNG (cut inside the chunk "
                                              "header at byte 856)"});
}

}  // namespace
}  // namespace kl::test
