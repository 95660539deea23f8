/*
 * Turns the command line into renderer options, builds the SDL renderer from them and hands it to
 * the run. The log must already be in the run's services, because it is dereferenced here and the
 * options keep its address. For a window, the video driver is logged and checked before the run
 * receives the renderer, so a refused display leaves the run without one.
 */
#include "app/RendererService.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/GameNames.h"
#include "app/RunServices.h"
#include "platform/core/Log.h"
#include "platform/render/SdlRenderer.h"

namespace Brivo::Kickline::App {
namespace {

kl::SdlRenderer::Options RendererOptions(const CommandLine& cl, const std::filesystem::path& assets,
                                         kl::Log& log) {
    kl::SdlRenderer::Options o;
    o.mode = cl.headless ? kl::SdlRenderer::Mode::Offscreen : kl::SdlRenderer::Mode::Window;
    o.width = cl.width;
    o.height = cl.height;
    o.assetsDir = assets;
    o.title = GameNames::kWindowTitle;
    o.defaultFont = GameNames::kDefaultFont;
    o.log = &log;
    // Offscreen frames are drawn by SDL's software renderer, whose filtered scaling costs
    // twice the frame; a window's GPU filters for free.
    o.smoothScaling = !cl.headless;
    using Choice = kl::SdlRenderer::Options::Choice;
    // Any other word, the empty string included, comes out as Auto.
    o.renderer = cl.renderer == "gpu"        ? Choice::Gpu
                 : cl.renderer == "software" ? Choice::Software
                                             : Choice::Auto;
    return o;
}

}  // namespace

void AddRenderer(RunServices& run, const CommandLine& cl, const std::filesystem::path& assets,
                 std::function<std::optional<std::string>()> probeOpenGl) {
    kl::Services& s = run.services;
    kl::SdlRenderer::Options o = RendererOptions(cl, assets, *s.log);
    o.probeOpenGl = std::move(probeOpenGl);
    std::unique_ptr<kl::SdlRenderer> renderer;
    try {
        renderer = std::make_unique<kl::SdlRenderer>(std::move(o));
    } catch (const std::exception& e) {
        // A headless failure passes on unchanged, as the hint below would suggest the option
        // already in use.
        if (cl.headless) throw;
        throw std::runtime_error(std::string(e.what()) +
                                 " (no display? --headless runs without a window)");
    }
    if (!cl.headless) {
        // SDL gives null when no video driver is initialised; the log then says "none" and the
        // check gets an empty name.
        const char* driver = SDL_GetCurrentVideoDriver();
        s.log->Write(std::string("window: video driver ") + (driver ? driver : "none"));
        const DisplayCheck display([](const char* n) { return std::getenv(n); });
        if (auto problem = display.Started(driver ? driver : ""); !problem.empty())
            throw UsageError(problem);
    }
    // Taken before the move, which leaves the local pointer empty.
    run.renderer = renderer.get();
    s.renderer = std::move(renderer);
}

}  // namespace Brivo::Kickline::App
