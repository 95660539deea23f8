#pragma once

#include <memory>

#include "app/KicklineGame.h"
#include "platform/core/Context.h"
#include "platform/render/SdlRenderer.h"

namespace bench {

/// The whole game over an offscreen software renderer (1280×720 unless asked), as `kickline
/// --headless` runs it (pictures scaled without filtering unless `smooth`; every frame redrawn
/// whole unless `changedOnly`). With `window`, a software window instead (under SDL's dummy driver
/// or a virtual display), which draws into the window's own surface and its pixel format, as a
/// window under X does.
inline std::unique_ptr<Brivo::Kickline::App::KicklineGame> OffscreenGame(bool smooth = false,
                                                                         bool changedOnly = false,
                                                                         bool window = false,
                                                                         int width = 1280,
                                                                         int height = 720) {
    auto services = kl::Services::ForTests(7);
    kl::SdlRenderer::Options o;
    o.mode = window ? kl::SdlRenderer::Mode::Window : kl::SdlRenderer::Mode::Offscreen;
    o.renderer = kl::SdlRenderer::Options::Choice::Software;
    o.width = width;
    o.height = height;
    o.assetsDir = KL_SOURCE_ASSETS_DIR;
    o.smoothScaling = smooth;
    o.redrawChangedOnly = changedOnly;
    services.renderer = std::make_unique<kl::SdlRenderer>(o);
    Brivo::Kickline::App::KicklineGame::Options options;
    options.assetsDir = KL_SOURCE_ASSETS_DIR;
    return std::make_unique<Brivo::Kickline::App::KicklineGame>(std::move(services), options);
}

}  // namespace bench
