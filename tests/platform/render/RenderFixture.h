#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlRenderer.h"

namespace kl::test {

struct Rgba {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 255;
    friend bool operator==(Rgba, Rgba) = default;
    friend std::ostream& operator<<(std::ostream& os, Rgba c) {
        return os << "rgba(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << "," << int{c.a}
                  << ")";
    }
};

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

/// Channels within `tolerance` of each other (blending and filtering round differently).
inline bool Near(Rgba a, Rgba b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// A throwaway assets folder with tiny PNG sprites, their manifest and the project's font.
class TempAssets {
public:
    TempAssets() {
        std::filesystem::create_directories(m_Dir / "sprites");
        std::filesystem::create_directories(m_Dir / "fonts");
        std::filesystem::copy_file(KL_TEST_ASSETS_DIR "/fonts/Vazirmatn-Bold.ttf",
                                   m_Dir / "fonts" / "Vazirmatn-Bold.ttf");
        WriteManifest();
    }

    const std::filesystem::path& Dir() const { return m_Dir.Path(); }

    /// Writes a w × h PNG painted by `paint(x, y)` (origin top-left) at `file` under the folder.
    void AddPicture(const std::string& file, int w, int h,
                    const std::function<Rgba(int, int)>& paint) const {
        const UniqueSurface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = paint(x, y);
                auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
                row[4 * x + 0] = c.r;
                row[4 * x + 1] = c.g;
                row[4 * x + 2] = c.b;
                row[4 * x + 3] = c.a;
            }
        ASSERT_EQ(IMG_SavePNG(s.get(), (m_Dir / file).string().c_str()), 0) << IMG_GetError();
    }

    /// A picture of 256 colours at most, saved as a palette PNG (as the backdrops and
    /// full-screen pictures are shipped); `paint` is opaque.
    void AddPalettePicture(const std::string& file, int w, int h,
                           const std::function<Rgba(int, int)>& paint) const {
        const UniqueSurface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8));
        ASSERT_TRUE(s) << SDL_GetError();
        std::vector<SDL_Color> colors;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgba c = paint(x, y);
                const SDL_Color color{c.r, c.g, c.b, 255};
                std::size_t i = 0;
                while (i < colors.size() &&
                       (colors[i].r != c.r || colors[i].g != c.g || colors[i].b != c.b))
                    ++i;
                if (i == colors.size()) colors.push_back(color);
                ASSERT_LT(i, 256u);
                static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = static_cast<Uint8>(i);
            }
        SDL_SetPaletteColors(s->format->palette, colors.data(), 0, static_cast<int>(colors.size()));
        ASSERT_EQ(IMG_SavePNG(s.get(), (m_Dir / file).string().c_str()), 0) << IMG_GetError();
    }

    /// A sprite in the manifest, painted by `paint`.
    void AddSprite(const std::string& name, int w, int h,
                   const std::function<Rgba(int, int)>& paint, float ppu = 1.0f,
                   Vec2 pivot = {0.5f, 0.5f}, nlohmann::json border = nullptr) {
        const std::string file = "sprites/" + name + ".png";
        AddPicture(file, w, h, paint);
        m_Manifest[name] = {{"file", file}, {"ppu", ppu}, {"pivot", {pivot.x, pivot.y}}};
        if (!border.is_null()) m_Manifest[name]["slice"] = border;
        WriteManifest();
    }
    void AddSolid(const std::string& name, int w, int h, Rgba color, float ppu = 1.0f,
                  Vec2 pivot = {0.5f, 0.5f}) {
        AddSprite(
            name, w, h, [color](int, int) { return color; }, ppu, pivot);
    }

    /// Says in the manifest that `name` is drawn without blending.
    void MarkOpaque(const std::string& name) {
        m_Manifest[name]["opaque"] = true;
        WriteManifest();
    }

private:
    void WriteManifest() const {
        std::ofstream(m_Dir / "sprites" / "manifest.json") << m_Manifest.dump(2);
    }

    TempDir m_Dir;
    nlohmann::json m_Manifest = nlohmann::json::object();
};

/// An engine drawing offscreen into a small surface, with sprites made by the test.
class RenderTest : public ::testing::Test {
protected:
    TempAssets assets;
    std::unique_ptr<Engine> engine;
    SdlRenderer* renderer = nullptr;
    Log* log = nullptr;
    UniqueSurface frame;

    /// Call after adding the sprites: the manifest is read when the renderer starts.
    /// `changedOnly`: the frame keeps the last one's pixels and redraws only what changed.
    void Open(int width, int height, bool changedOnly = true) {
        engine.reset();  // one engine at a time
        Services s = Services::ForTests();
        SdlRenderer::Options o;
        o.width = width;
        o.height = height;
        o.redrawChangedOnly = changedOnly;
        o.assetsDir = assets.Dir();
        o.log = s.log.get();
        log = s.log.get();
        auto r = std::make_unique<SdlRenderer>(o);
        renderer = r.get();
        s.renderer = std::move(r);
        engine = std::make_unique<Engine>(std::move(s));
    }
    Scene& Load(std::function<void(Scene&)> build) {
        engine->Scenes().Register("T", std::move(build));
        return engine->Scenes().LoadNow("T");
    }
    /// A main camera at (x, y) showing 2 × `halfHeight` units vertically.
    static Camera& AddCamera(Scene& s, float halfHeight, Color background = {0, 0, 0, 1},
                             Vec2 at = {}) {
        auto& o = s.CreateObject("Camera");
        o.SetPosition({at.x, at.y, -10.0f});
        auto& cam = o.AddComponent<Camera>();
        cam.orthographicSize = halfHeight;
        cam.background = background;
        return cam;
    }
    /// Draws one frame and keeps a copy of it for Pixel.
    void Frame() {
        engine->Frame(1.0 / 60.0);
        frame = renderer->Capture();
        ASSERT_TRUE(frame) << SDL_GetError();
    }
    /// A pixel of the last frame, origin top-left as in the PNG.
    Rgba Pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + 4 * x;
        return {p[0], p[1], p[2], p[3]};
    }
    /// The same, with the origin at the bottom-left as the engine's screen points.
    Rgba PixelUp(int x, int y) const { return Pixel(x, frame->h - 1 - y); }
};

/// Pixels that differ between two frames of the same size and format; the first one in `where`.
inline int Differences(const SDL_Surface& a, const SDL_Surface& b, std::string& where) {
    int count = 0;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const auto* p = static_cast<const Uint8*>(a.pixels) + y * a.pitch + 4 * x;
            const auto* q = static_cast<const Uint8*>(b.pixels) + y * b.pitch + 4 * x;
            if (std::equal(p, p + 4, q)) continue;
            if (count++ == 0)
                where = std::to_string(x) + "," + std::to_string(y) + ": " +
                        ::testing::PrintToString(Rgba{p[0], p[1], p[2], p[3]}) + " vs " +
                        ::testing::PrintToString(Rgba{q[0], q[1], q[2], q[3]});
        }
    return count;
}

}  // namespace kl::test
