#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

struct Rgb {
    int r, g, b;
};

/// Reads one pixel of a PNG (origin top-left).
Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    const Uint8* p = row + 4 * x;
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 40) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(Screenshot, ShowsBothFlagsOnTheScoreboardAtTwoSizes) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1280, 720}, Size{2400, 1080}}) {
        kl::test::TempDir dir;
        e2e::WriteFile(dir.Path(), "s.txt", "frames 5\nscreenshot shot.png\n");
        const std::string args = "--headless --scene Scene1 --data-dir data --seed 1 --size " +
                                 std::to_string(size.w) + "x" + std::to_string(size.h) +
                                 " --script s.txt";
        const auto run = e2e::RunKickline(dir.Path(), args);
        ASSERT_EQ(run.exitCode, 0) << run.output;

        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
            IMG_Load((dir.Path() / "shot.png").string().c_str()), SDL_FreeSurface);
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        ASSERT_EQ(shot->w, size.w);
        ASSERT_EQ(shot->h, size.h);
        // The scoreboard hangs from the top centre of a 900-unit-high canvas: the flags' centres
        // lie 205 units either side of the middle and 75 units below the top edge.
        const float scale = static_cast<float>(size.h) / 900.0f;
        const int left = static_cast<int>(size.w / 2.0f - 205.0f * scale);
        const int right = static_cast<int>(size.w / 2.0f + 205.0f * scale);
        const int top = static_cast<int>(75.0f * scale);
        const int stripe = static_cast<int>(30.0f * scale);
        // Argentina (side 1 of a match started on its own): sky-blue band above the white one.
        EXPECT_TRUE(Near(PixelAt(shot.get(), left, top - stripe), {116, 172, 223}));
        EXPECT_TRUE(Near(PixelAt(shot.get(), left - stripe - 5, top), {255, 255, 255}));
        // France: blue on the left, red on the right.
        EXPECT_TRUE(Near(PixelAt(shot.get(), right - stripe - 5, top), {0, 35, 149}, 60));
        EXPECT_TRUE(Near(PixelAt(shot.get(), right + stripe + 5, top), {237, 41, 57}, 60));
    }
}

}  // namespace
