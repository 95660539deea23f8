// What the main menu draws, as a player sees it: the real scene drawn offscreen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlRenderer.h"
#include "platform/widgets/Image.h"

namespace {

using Brivo::Kickline::App::KicklineGame;

/// The pixels in which two frames differ, as a box (origin top-left).
struct Box {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    bool Empty() const { return left > right; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Box Differing(const SDL_Surface& a, const SDL_Surface& b) {
    Box box;
    for (int y = 0; y < a.h; ++y) {
        const auto* ra = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
        const auto* rb = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
        for (int x = 0; x < a.w; ++x)
            if (ra[x] != rb[x]) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    }
    return box;
}

class MainMenuLook : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = kl::Services::ForTests(7);
        kl::SdlRenderer::Options o;
        o.mode = kl::SdlRenderer::Mode::Offscreen;
        o.width = 1280;
        o.height = 720;
        o.assetsDir = KL_TEST_ASSETS_DIR;
        o.redrawChangedOnly = false;
        auto renderer = std::make_unique<kl::SdlRenderer>(o);
        m_Renderer = renderer.get();
        services.renderer = std::move(renderer);
        KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        game = std::make_unique<KicklineGame>(std::move(services), options);
        game->Start("MainMenu");
    }
    void Frame(double step) { game->Engine().Frame(step); }
    /// The image of the object `name` whose parent is `parent`.
    kl::Image* ImageOf(const char* parent, const char* name) {
        for (kl::Image* image : game->Engine().ActiveScene()->FindComponents<kl::Image>()) {
            const kl::Object& o = image->GetObject();
            if (o.Name() == name && o.Parent() && o.Parent()->Name() == parent) return image;
        }
        return nullptr;
    }
    /// Where `image` is drawn now: the frame drawn with it and the same frame without it.
    Box DrawnBox(kl::Image& image, double step) {
        Frame(step);
        const kl::UniqueSurface with = m_Renderer->Capture();
        const kl::Color color = image.color;
        image.color.a = 0.0f;
        Frame(0.0);
        const kl::UniqueSurface without = m_Renderer->Capture();
        image.color = color;
        return Differing(*with, *without);
    }

    std::unique_ptr<KicklineGame> game;
    kl::SdlRenderer* m_Renderer = nullptr;
};

// The cup turns about its vertical axis: seen side-on it narrows and widens again; it never
// grows or shrinks in height.
TEST_F(MainMenuLook, TheTrophyTurnsAboutItsUprightAxis) {
    for (int i = 0; i < 60; ++i)
        Frame(1.0 / 60.0);  // the cards have grown in
    kl::Image* trophy = ImageOf("BtnWorldCup2022", "Trophy");
    ASSERT_NE(trophy, nullptr);
    int minWidth = INT_MAX, maxWidth = 0, minHeight = INT_MAX, maxHeight = 0;
    // One loop of the turn (four seconds) in tenths of a second.
    for (int i = 0; i < 40; ++i) {
        const Box box = DrawnBox(*trophy, 0.1);
        ASSERT_FALSE(box.Empty()) << "sample " << i;
        minWidth = std::min(minWidth, box.Width());
        maxWidth = std::max(maxWidth, box.Width());
        minHeight = std::min(minHeight, box.Height());
        maxHeight = std::max(maxHeight, box.Height());
    }
    EXPECT_LE(maxHeight - minHeight, 1) << "height " << minHeight << " to " << maxHeight;
    EXPECT_LT(minWidth, maxWidth * 0.9) << "width " << minWidth << " to " << maxWidth;
}

}  // namespace
