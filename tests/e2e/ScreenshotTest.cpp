#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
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

/// Three screens stacked (league selection, an unlock screen, not enough coins): each dialog
/// veils what lies beneath it, so the Back buttons below read as out of reach, the deeper the
/// darker, while the top dialog's Back is drawn as it is.
TEST(Screenshot, StackedDialogsVeilTheBackButtonsBeneathThem) {
    kl::test::TempDir dir;
    e2e::WriteFile(dir.Path(), "s.txt",
                   "frames 2\npress MainMenuUI/BtnLeagues\npress LeagueSelectUI/BtnLeague2\n"
                   "frames 2\npress LaLigaUnlockMenuUI/Panel/BtnBuyCoin\nframes 2\n"
                   "screenshot shot.png\n");
    const auto run =
        e2e::RunKickline(dir.Path(), "--headless --scene MainMenu --data-dir data --script s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        IMG_Load((dir.Path() / "shot.png").string().c_str()), SDL_FreeSurface);
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const auto brightest = [](Rgb c) { return std::max({c.r, c.g, c.b}); };
    // Points on the blue faces of the three Back buttons, clear of their labels (1280x720).
    const int top = brightest(PixelAt(shot.get(), 768, 470));      // not enough coins
    const int unlock = brightest(PixelAt(shot.get(), 745, 580));   // one dialog beneath it
    const int leagues = brightest(PixelAt(shot.get(), 745, 665));  // two beneath it
    EXPECT_GT(top, 200);
    EXPECT_LT(unlock * 3, top) << "the unlock screen's Back shows through at " << unlock;
    EXPECT_LT(leagues * 2, unlock) << "the league selection's Back is veiled once more";
}

}  // namespace
