#pragma once

#include <memory>

#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/render/SdlRenderer.h"

namespace bench {

/// The whole game over an offscreen 1280×720 software renderer, as `kickline --headless`
/// runs it (pictures scaled without filtering unless `smooth`; every frame redrawn whole unless
/// `changedOnly`).
inline std::unique_ptr<Brivo::Kickline::App::KicklineGame> OffscreenGame(bool smooth = false,
                                                                         bool changedOnly = false) {
    auto services = kl::Services::ForTests(7);
    kl::SdlRenderer::Options o;
    o.mode = kl::SdlRenderer::Mode::Offscreen;
    o.width = 1280;
    o.height = 720;
    o.assetsDir = KL_SOURCE_ASSETS_DIR;
    o.smoothScaling = smooth;
    o.redrawChangedOnly = changedOnly;
    services.renderer = std::make_unique<kl::SdlRenderer>(o);
    Brivo::Kickline::App::KicklineGame::Options options;
    options.assetsDir = KL_SOURCE_ASSETS_DIR;
    return std::make_unique<Brivo::Kickline::App::KicklineGame>(std::move(services), options);
}

}  // namespace bench
