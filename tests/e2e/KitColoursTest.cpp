// The figures on the screen wear the kits the profile chose, with side 2 in its other kit where
// the two clash: the pixels of each torso and of each pair of shorts, read from a screenshot.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb Hex(unsigned rgb) {
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

/// A kit part's picture is white with grey shading, the colour multiplied in: its pixels are
/// the colour itself or its shade (85 %).
bool KitPixel(Rgb p, Rgb colour) {
    const auto near = [&](double f) {
        return std::abs(p.r - colour.r * f) <= 10 && std::abs(p.g - colour.g * f) <= 10 &&
               std::abs(p.b - colour.b * f) <= 10;
    };
    return near(1.0) || near(0.85);
}

/// Counts the pixels of `shot` in the world box [x0, x1] × [y0, y1] that are of `colour`'s kit
/// part, the camera at `camera` showing `size` units above and below it.
int CountKitPixels(SDL_Surface& shot, const nlohmann::json& camera, float x0, float x1, float y0,
                   float y1, Rgb colour) {
    const float ppu = static_cast<float>(shot.h) / (2.0f * camera["size"].get<float>());
    const float cx = camera["position"][0].get<float>();
    const float cy = camera["position"][1].get<float>();
    const auto px = [&](float x) { return static_cast<int>(shot.w / 2.0f + (x - cx) * ppu); };
    const auto py = [&](float y) { return static_cast<int>(shot.h / 2.0f - (y - cy) * ppu); };
    int count = 0;
    const auto* pixels = static_cast<const Uint8*>(shot.pixels);
    for (int y = py(y1); y <= py(y0); ++y)
        for (int x = px(x0); x <= px(x1); ++x) {
            const Uint8* p = pixels + y * shot.pitch + 4 * x;
            count += KitPixel({p[0], p[1], p[2]}, colour);
        }
    return count;
}

// A match started on its own is Argentina (sky blue, second kit purple) against France (navy,
// second kit white). Purple and navy clash, so France then plays in white.
TEST(KitColours, TheFiguresWearTheChosenKitsWithAClashResolved) {
    const struct {
        const char* name;
        int kit1, kit2;
        unsigned shirt1, shorts1, shirt2, shorts2;
    } cases[] = {
        {"first kits", 0, 0, 0x75AADB, 0x111111, 0x1F2A5C, 0xFFFFFF},
        {"purple against navy: France in white", 1, 0, 0x3B2A5A, 0x3B2A5A, 0xFFFFFF, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        kl::test::TempDir dir;
        std::filesystem::create_directories(dir.Path() / "data");
        e2e::WriteFile(dir.Path() / "data", "settings.json",
                       "{\"Team1Kit\": " + std::to_string(c.kit1) +
                           ", \"Team2Kit\": " + std::to_string(c.kit2) + "}");
        e2e::WriteFile(dir.Path(), "s.txt", "frames 5\nscreenshot shot.png\ndump d.json\n");
        const auto run = e2e::RunKickline(
            dir.Path(), "--headless --scene Scene1 --data-dir data --seed 1 --script s.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(
            IMG_Load((dir.Path() / "shot.png").string().c_str()), SDL_FreeSurface);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        const nlohmann::json dump = nlohmann::json::parse(std::ifstream(dir.Path() / "d.json"));
        const nlohmann::json& match = dump["match"];
        for (int side = 0; side < 2; ++side) {
            const float x = match["characters"][side]["position"][0].get<float>();
            const Rgb shirt = Hex(side == 0 ? c.shirt1 : c.shirt2);
            const Rgb shorts = Hex(side == 0 ? c.shorts1 : c.shorts2);
            const Rgb other = Hex(side == 0 ? c.shirt2 : c.shirt1);
            const std::string what = std::string(c.name) + ", side " + std::to_string(side + 1);
            // The torso from the waist up to the shoulders, the shorts just below the waist.
            const int torso =
                CountKitPixels(*shot, match["camera"], x - 2.0f, x + 2.0f, 4.6f, 7.6f, shirt);
            EXPECT_GT(torso, 80) << what << ": the shirt's colour";
            EXPECT_LT(CountKitPixels(*shot, match["camera"], x - 2.0f, x + 2.0f, 4.6f, 7.6f, other),
                      torso / 4)
                << what << ": not the other side's shirt";
            EXPECT_GT(
                CountKitPixels(*shot, match["camera"], x - 1.5f, x + 1.5f, 2.8f, 4.0f, shorts), 15)
                << what << ": the shorts' colour";
        }
    }
}

}  // namespace
