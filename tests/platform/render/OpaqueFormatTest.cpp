// Opaque pictures kept in a software window's own format (RGB888 under X) draw what the same
// pictures kept in ARGB8888 draw: plain, scaled, faded, beside pictures that keep their alpha.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/TextureCache.h"

namespace kl::test {
namespace {

constexpr int kSize = 120;

Rgba Wall(int x, int y) {
    return {static_cast<Uint8>(x * 8), static_cast<Uint8>(255 - y * 9),
            static_cast<Uint8>((x * y) % 256), 255};
}

Rgba Glass(int x, int y) {
    return {static_cast<Uint8>(200 - x * 5), 90, static_cast<Uint8>(y * 11),
            static_cast<Uint8>(40 + x * 6)};
}

/// A software renderer drawing into an RGB888 surface, as a software window under X does.
struct Frame {
    UniqueSurface surface{
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888)};
    UniqueSdlRenderer renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

/// Draws every case with `cache` into `frame`: stripes under them, so a fade shows.
void DrawAll(TextureCache& cache, Frame& frame) {
    SDL_Renderer* r = frame.renderer.get();
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int i = 0; i < kSize / 10; ++i) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 20), 40, static_cast<Uint8>(255 - i * 20),
                               255);
        const SDL_Rect stripe{i * 10, 0, 10, kSize};
        SDL_RenderFillRect(r, &stripe);
    }
    const TextureCache::View* wall = cache.File("sprites/wall.png", {}, true);
    const TextureCache::View* glass = cache.File("sprites/glass.png");
    ASSERT_TRUE(wall && glass);
    DrawList list({kSize, kSize});
    list.Copy(wall->texture, nullptr, {5, 5, 30, 20}, {255, 255, 255, 255});
    list.Copy(wall->texture, nullptr, {5, 30, 30, 20}, {255, 255, 255, 120});  // a fade
    list.Copy(wall->texture, nullptr, {5, 55, 30, 20}, {255, 140, 60, 255});   // a tint
    // Kept scaled copies are made when the same size is asked for again.
    for (int ask = 0; ask < 2; ++ask) {
        SDL_Texture* scaled = cache.Scaled(wall->texture, 45, 33, false, false);
        if (ask == 1) {
            ASSERT_TRUE(scaled) << "the size held";
            list.Copy(scaled, nullptr, {40, 5, 45, 33}, {255, 255, 255, 255});
        }
        for (const Uint8 alpha : {Uint8{255}, Uint8{100}}) {
            SDL_Color tint{255, 255, 255, alpha};
            SDL_Texture* widget =
                cache.WidgetCopy(wall->texture, nullptr, 38, 27, false, false, tint);
            if (ask == 1)
                list.Copy(widget ? widget : wall->texture, nullptr,
                          {40.0f, alpha == 255 ? 45.0f : 80.0f, 38, 27}, tint);
        }
    }
    list.Copy(glass->texture, nullptr, {90, 5, 20, 15}, {255, 255, 255, 255});
    list.Copy(glass->texture, nullptr, {90, 30, 26, 19}, {255, 255, 255, 255});
    EXPECT_EQ(list.Replay(r), 0) << SDL_GetError();
    SDL_RenderFlush(r);
}

TEST(OpaqueFormatTest, OpaquePicturesInTheWindowsFormatDrawWhatTheyDrawInTheFramesFormat) {
    TempAssets assets;
    assets.AddPicture("sprites/wall.png", 30, 20, Wall);
    assets.AddPicture("sprites/glass.png", 20, 15, Glass);
    Log log;
    Frame plain;
    Frame matched;
    ASSERT_TRUE(plain.renderer && matched.renderer) << SDL_GetError();
    TextureCache argb(plain.renderer.get(), assets.Dir(), &log);
    TextureCache own(matched.renderer.get(), assets.Dir(), &log);
    own.SetFrameFormat(SDL_PIXELFORMAT_RGB888);
    DrawAll(argb, plain);
    DrawAll(own, matched);

    Uint32 format = 0;
    SDL_QueryTexture(own.File("sprites/wall.png", {}, true)->texture, &format, nullptr, nullptr,
                     nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGB888) << "opaque: the window's format";
    SDL_QueryTexture(own.File("sprites/glass.png")->texture, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888) << "with alpha: kept";

    // SDL blends a picture without alpha by its alpha modulation alone, and rounds a channel
    // by up to 2 differently from a picture whose every pixel says 255; elsewhere the same.
    const SDL_Rect faded[] = {{5, 30, 30, 20}, {40, 80, 38, 27}};
    int differ = 0;
    std::string first;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto at = [x, y](const SDL_Surface& s) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) +
                                                       y * s.pitch)[x];
            };
            const Uint32 a = at(*plain.surface);
            const Uint32 b = at(*matched.surface);
            const SDL_Point p{x, y};
            const bool fade = SDL_PointInRect(&p, &faded[0]) || SDL_PointInRect(&p, &faded[1]);
            bool same = true;
            for (int shift = 0; shift < 24; shift += 8) {
                const int d =
                    static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu);
                same = same && std::abs(d) <= (fade ? 2 : 0);
            }
            if (same) continue;
            if (differ++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(differ, 0) << "first at " << first;
}

}  // namespace
}  // namespace kl::test
