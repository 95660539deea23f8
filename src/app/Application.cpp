#include "app/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "app/AssetCheck.h"
#include "app/AudioService.h"
#include "app/AutomationDriver.h"
#include "app/CommandLine.h"
#include "app/ComposeTableOff.h"
#include "app/DisplayCheck.h"
#include "app/KicklineGame.h"
#include "app/MatchReplayer.h"
#include "app/MatchSimulator.h"
#include "app/OpenGlAnswer.h"
#include "app/OpenGlProbe.h"
#include "app/PlatformServices.h"
#include "app/Presenter.h"
#include "app/ProfileStore.h"
#include "app/RendererService.h"
#include "app/RunServices.h"
#include "app/Script.h"
#include "platform/audio/DeferredAudio.h"
#include "platform/core/Context.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WindowLoop.h"
#include "platform/device/Device.h"
#include "platform/device/SdlHaptics.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/SdlRenderer.h"
#include "platform/store/SettingsStore.h"
#include "scenes/StartScenes.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;

fs::path FindAssets(const CommandLine& cl) {
    if (!cl.assetsDir.empty()) return cl.assetsDir;
#if defined(__ANDROID__)
    return {};  // relative paths: SDL reads them from the APK's assets
#endif
    // Installed game first, then the source tree of a developer build.
    for (const auto& candidate : {fs::path(KL_DEFAULT_ASSETS_DIR), fs::path(KL_SOURCE_ASSETS_DIR)})
        if (fs::exists(candidate / "catalog.json")) return candidate;
    return KL_SOURCE_ASSETS_DIR;
}

/// The engine services of a run, in the order they must start.
RunServices MakeServices(const CommandLine& cl, const fs::path& assets, bool draw) {
    const bool window = draw && !cl.headless;
    // Before any thread starts: it changes the environment (see ComposeTableOff.h).
    std::optional<ComposeTableOff> noCompose;
    if (window) noCompose.emplace();
    RunServices run;
    kl::Services& s = run.services;
    s.log = std::make_unique<kl::Log>();
    s.random = std::make_unique<kl::Random>(cl.seed ? *cl.seed : std::random_device{}());
    AddPlatformServices(run, cl);
    AddProfileStore(run, cl);
    // Asked now, so a probe overlaps the sound's start (see OpenGlAnswer.h).
    OpenGlAnswer openGl;
    if (window && (cl.renderer.empty() || cl.renderer == "auto")) openGl.Ask(*s.store, *s.log);
    s.input = std::make_unique<kl::Input>();
    AddAudio(run, cl, assets, window);
    if (draw) {
        AddRenderer(run, cl, assets, openGl.Source());
        openGl.KeepIfAnswered(*s.log);
    }
    return run;
}

int RunScript(KicklineGame& game, kl::SdlRenderer* renderer, AutomationDriver::Hooks hooks,
              const std::vector<ScriptCommand>& commands) {
    std::unique_ptr<Presenter> presenter;
    if (renderer) {
        presenter = std::make_unique<Presenter>(game.Engine(), *renderer);
        hooks.screenshot = [&](const fs::path& f) { return presenter->Screenshot(f); };
        hooks.pressPoint = [&](const std::string& path, kl::Vec2& p) {
            return presenter->PressPoint(path, p);
        };
        hooks.settling = [&](const std::string& path) { return presenter->Settling(path); };
        hooks.afterInput = [&](kl::Input& in) { presenter->RoutePointer(in); };
    }
    AutomationDriver driver(game, hooks);
    std::string error;
    const int code = driver.Run(commands, error);
    if (code != 0) std::cerr << "kickline: " << error << '\n';
    return code;
}

int RunFor(KicklineGame& game, const CommandLine& cl) {
    auto& engine = game.Engine();
    // Without a script: run for the given game time, or until something quits.
    const double limit = cl.seconds ? *cl.seconds : -1.0;
    while (!engine.QuitRequested()) {
        if (limit >= 0.0 && engine.Ctx().time().time >= limit - 1e-9) break;
        engine.Frame(AutomationDriver::kFrameStep);
    }
    return 0;
}

int RunWindow(KicklineGame& game, kl::SdlRenderer& renderer, kl::DeferredAudio* audio,
              const fs::path& replay = {}) {
    auto& engine = game.Engine();
    Presenter presenter(engine, renderer);
    // Controllers, the vibrator and the sound start after the first picture.
    kl::SdlEventPump pump(
        {[&] { engine.Ctx().device().Quit(); }, [&](int w, int h) { renderer.Resize(w, h); },
         [&] { return renderer.ScreenSize(); }, [&] { return renderer.PixelsPerPoint(); }},
        false);
    engine.SetEventPump([&](kl::Input& in) {
        // Any event (input, a window uncovered or resized) may change the picture.
        if (pump.Poll(in) > 0) engine.Ctx().RequestRedraw();
        presenter.RoutePointer(in);
    });
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    kl::FramePacer pacer(
        renderer.RefreshRate(),
        [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; },
        [](double seconds) {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        });
    engine.Ctx().log().Write("window: frames paced at " +
                             std::to_string(static_cast<int>(1.0 / pacer.Period() + 0.5)) + " Hz");
    // A still menu or a paused match shows the same picture until something happens: the loop
    // waits for it instead of drawing the same picture again.
    kl::WindowLoop loop(engine, pacer, [](double seconds) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
    });
    loop.Step();  // the first frame is always drawn
    // Wall-clock time, so a launcher can measure launch to first picture (tools/bench).
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    engine.Ctx().log().Write(
        "window: first picture at " +
        std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) +
        " us since the epoch");
    if (audio) audio->Start();
    pump.StartPads();
    // The phone's vibrator and the controllers' rumble; gone with the pump that owns the pads.
    auto& haptics = engine.Ctx().services().haptics;
    haptics =
        std::make_unique<kl::SdlHaptics>([&pump](float s, int ms) { pump.RumblePads(s, ms); });
    int code = 0;
    if (replay.empty()) {
        loop.Run();
    } else {
        // Every frame is drawn at the display's pace; the match takes the recorded steps.
        engine.SetSkipStillFrames(false);
        code = RunReplay(game, replay.string(), std::cout, std::cerr, [&] {
            pacer.NextFrame();
            return !engine.QuitRequested();
        });
    }
    haptics.reset();
    return code;
}

}  // namespace

int RunApplication(const std::vector<std::string>& args) {
    if (args.size() == 1 && args[0] == kProbeOpenGlArgument) return RunOpenGlProbe();
    CommandLine cl;
    try {
        cl = CommandLine::Parse(args);
    } catch (const UsageError& e) {
        std::cerr << "kickline: " << e.what() << '\n' << CommandLine::Usage() << '\n';
        return 2;
    }
    if (cl.help || cl.version) {
        std::cout << (cl.help ? CommandLine::Help() : CommandLine::Version()) << '\n';
        return 0;
    }
    std::vector<ScriptCommand> commands;
    try {
        if (!cl.script.empty()) commands = LoadScript(cl.script);  // checked before anything runs
    } catch (const UsageError& e) {
        std::cerr << "kickline: " << e.what() << '\n';
        return 2;
    }
    const fs::path assets = FindAssets(cl);
    if (cl.checkAssets) {
        const fs::path settings = cl.dataDir.empty() ? fs::path() : cl.dataDir / "settings.json";
        const auto problems = CheckAssets(assets, settings);
        for (const auto& p : problems)
            std::cerr << "kickline: " << p << '\n';
        if (problems.empty()) std::cout << "assets in " << assets.string() << " are fine\n";
        return problems.empty() ? 0 : 1;
    }
    try {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
        // A desktop with no X11 or Wayland display: said before anything starts. The phone and
        // the browser have no such variables.
        if (!cl.headless && !cl.simulate) {
            const DisplayCheck display([](const char* n) { return std::getenv(n); });
            if (auto problem = display.BeforeStart(); !problem.empty()) throw UsageError(problem);
        }
#endif
        // Headless runs draw only when a script looks at or points at the screen.
        const bool draw = !cl.simulate && (!cl.headless || NeedsDrawing(commands));
        RunServices run = MakeServices(cl, assets, draw);
        kl::SdlRenderer* renderer = run.renderer;
        kl::DeferredAudio* deferredAudio = run.deferredAudio;
        AutomationDriver::Hooks phone;
        phone.device = run.scriptedDevice;
        phone.ads = run.scriptedAds;
        KicklineGame::Options options;
        options.assetsDir = assets;
        options.debugControls = cl.debugControls;
        // Played from the menus: side 2 is whoever match set-up chose.
        options.match.side2FromProfile = true;
        // A playback plays on a profile of its own in memory: nothing of it is saved.
        if (!cl.replay.empty()) run.services.store = std::make_unique<kl::SettingsStore>();
        // Every match played to its end is kept, beside the profile.
        if (!cl.simulate && cl.replay.empty() && !run.services.store->FilePath().empty())
            options.recordings = run.services.store->FilePath().parent_path() / "recordings";
        KicklineGame game(std::move(run.services), options);
        if (cl.simulate) return RunSimulation(game, *cl.simulate, std::cout);
        if (!cl.replay.empty() && cl.headless)
            return RunReplay(game, cl.replay.string(), std::cout, std::cerr);
        if (!cl.replay.empty()) return RunWindow(game, *renderer, deferredAudio, cl.replay);

        // A window opens on the splash; headless runs keep the main menu, so scripts start there.
        const std::string scene =
            !cl.scene.empty() ? cl.scene : (cl.headless ? "MainMenu" : Scenes::kSplashScene);
        if (!game.Engine().Scenes().Has(scene))
            throw UsageError("unknown scene '" + scene + "' for --scene");
        game.Start(scene);
        if (!cl.screen.empty() && !game.ShowOnly(cl.screen))
            throw UsageError("no screen '" + cl.screen + "' in scene '" + scene + "' for --screen");
        const int code = !cl.headless         ? RunWindow(game, *renderer, deferredAudio)
                         : !cl.script.empty() ? RunScript(game, renderer, phone, commands)
                                              : RunFor(game, cl);
        // Quitting: what was asked is written now, before the scenes and services go.
        game.Engine().Ctx().store().Flush();
        return code;
    } catch (const UsageError& e) {
        std::cerr << "kickline: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kickline: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace Brivo::Kickline::App
