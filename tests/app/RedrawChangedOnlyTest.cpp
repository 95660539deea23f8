// Redrawing only what changed must show, frame by frame, exactly what redrawing everything
// shows: the real menu and match scenes are drawn both ways side by side and compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/KicklineGame.h"
#include "gameplay/CameraControl.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/render/SdlRenderer.h"

namespace {

using Brivo::Kickline::App::KicklineGame;

// The camera's shake and zoom pulse, at set frames of a match: whole frames in between
// partial ones.
void ShakeCamera(int frame) {
    auto* camera = Brivo::Kickline::Gameplay::CameraControl::m_Main.Get();
    if (!camera) return;
    if (frame == 60) camera->StartShake(0.3f, 1.0f);
    if (frame == 150) camera->StartZoomShake();
}

struct Drawn {
    std::unique_ptr<KicklineGame> game;
    kl::SdlRenderer* renderer = nullptr;
};

Drawn MakeGame(bool changedOnly, int width, int height) {
    auto services = kl::Services::ForTests(11);
    kl::SdlRenderer::Options o;
    o.mode = kl::SdlRenderer::Mode::Offscreen;
    o.width = width;
    o.height = height;
    o.assetsDir = KL_TEST_ASSETS_DIR;
    o.smoothScaling = true;  // as a window draws
    o.redrawChangedOnly = changedOnly;
    auto renderer = std::make_unique<kl::SdlRenderer>(o);
    Drawn d;
    d.renderer = renderer.get();
    services.renderer = std::move(renderer);
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    options.match.side1Control = 0;  // computer against computer: the match moves on its own
    options.match.side2Control = 0;
    d.game = std::make_unique<KicklineGame>(std::move(services), options);
    return d;
}

// A digest of the last drawn frame's pixels (FNV-1a over whole pixels).
std::uint64_t Digest(kl::SdlRenderer& r) {
    const kl::UniqueSurface frame = r.Capture();
    if (!frame) return 0;
    std::uint64_t h = 1469598103934665603ull;
    for (int row = 0; row < frame->h; ++row) {
        const auto* p = reinterpret_cast<const Uint32*>(
            static_cast<const unsigned char*>(frame->pixels) + row * frame->pitch);
        for (int i = 0; i < frame->w; ++i)
            h = (h ^ p[i]) * 1099511628211ull;
    }
    return h;
}

struct SceneCase {
    const char* scene;
    int frames;
    int width;
    int height;
};

class RedrawChangedOnly : public ::testing::TestWithParam<SceneCase> {};

TEST_P(RedrawChangedOnly, ShowsWhatAWholeRedrawShows) {
    const SceneCase& c = GetParam();
    // One game after the other: the game's current-instance references allow one at a time.
    std::vector<std::uint64_t> wholeFrames;
    {
        Drawn whole = MakeGame(false, c.width, c.height);
        whole.game->Start(c.scene);
        for (int f = 0; f < c.frames; ++f) {
            ShakeCamera(f);
            whole.game->Engine().Frame(1.0 / 60.0);
            wholeFrames.push_back(Digest(*whole.renderer));
        }
    }
    Drawn partial = MakeGame(true, c.width, c.height);
    partial.game->Start(c.scene);
    int partialFrames = 0;
    long long redrawn = 0;
    for (int f = 0; f < c.frames; ++f) {
        ShakeCamera(f);
        partial.game->Engine().Frame(1.0 / 60.0);
        if (Digest(*partial.renderer) != wholeFrames[static_cast<std::size_t>(f)]) {
            partial.renderer->Screenshot(::testing::TempDir() + "changed_only.png");
            FAIL() << c.scene << ": frame " << f << " is not what a whole redraw shows (see "
                   << ::testing::TempDir() << "changed_only.png)";
        }
        const auto& stats = partial.renderer->LastFrame();
        if (!stats.whole) ++partialFrames;
        redrawn += stats.pixels;
    }
    // The comparison means something only when most frames were drawn in part.
    EXPECT_GT(partialFrames, c.frames / 2) << c.scene;
    EXPECT_LT(redrawn, static_cast<long long>(c.frames) * c.width * c.height / 2) << c.scene;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RedrawChangedOnly,
                         ::testing::Values(SceneCase{"MainMenu", 180, 640, 360},
                                           SceneCase{"Scene1", 300, 640, 360},
                                           SceneCase{"Scene1", 60, 1280, 720}),
                         [](const auto& info) {
                             return std::string(info.param.scene) + "_" +
                                    std::to_string(info.param.width);
                         });

}  // namespace
