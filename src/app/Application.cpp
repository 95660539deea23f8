#include "app/Application.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "app/AssetCheck.h"
#include "app/AutomationDriver.h"
#include "app/CommandLine.h"
#include "app/KicklineGame.h"
#include "app/Script.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/DataDirectory.h"
#include "platform/device/DesktopDevice.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;

fs::path FindAssets(const CommandLine& cl) {
    if (!cl.assetsDir.empty()) return cl.assetsDir;
    // Installed game first, then the source tree of a developer build.
    for (const auto& candidate : {fs::path(KL_DEFAULT_ASSETS_DIR), fs::path(KL_SOURCE_ASSETS_DIR)})
        if (fs::exists(candidate / "catalog.json")) return candidate;
    return KL_SOURCE_ASSETS_DIR;
}

kl::Services MakeServices(const CommandLine& cl) {
    kl::Services s;
    s.log = std::make_unique<kl::Log>();
    s.random = std::make_unique<kl::Random>(cl.seed ? *cl.seed : std::random_device{}());
    s.device = std::make_unique<kl::DesktopDevice>(s.log.get());
    const fs::path dataDir = cl.dataDir.empty() ? kl::DataDirectory::Default() : cl.dataDir;
    s.store = std::make_unique<kl::SettingsStore>(dataDir, s.log.get());
    s.input = std::make_unique<kl::Input>();
    return s;
}

int RunHeadless(KicklineGame& game, const CommandLine& cl) {
    auto& engine = game.Engine();
    if (!cl.script.empty()) {
        const auto commands = LoadScript(cl.script);  // checked before anything runs
        AutomationDriver driver(game, {});
        std::string error;
        const int code = driver.Run(commands, error);
        if (code != 0) std::cerr << "kickline: " << cl.script.string() << ": " << error << '\n';
        return code;
    }
    // Without a script: run for the given game time, or until something quits.
    const double limit = cl.seconds ? *cl.seconds : -1.0;
    while (!engine.QuitRequested()) {
        if (limit >= 0.0 && engine.Ctx().time().time >= limit - 1e-9) break;
        engine.Frame(AutomationDriver::kFrameStep);
    }
    return 0;
}

}  // namespace

int RunApplication(const std::vector<std::string>& args) {
    CommandLine cl;
    try {
        cl = CommandLine::Parse(args);
        if (!cl.script.empty()) LoadScript(cl.script);
    } catch (const UsageError& e) {
        std::cerr << "kickline: " << e.what() << '\n' << CommandLine::Usage() << '\n';
        return 2;
    }
    if (cl.checkAssets) {
        const fs::path assets = FindAssets(cl);
        const fs::path settings = cl.dataDir.empty() ? fs::path() : cl.dataDir / "settings.json";
        const auto problems = CheckAssets(assets, settings);
        for (const auto& p : problems)
            std::cerr << "kickline: " << p << '\n';
        if (problems.empty()) std::cout << "assets in " << assets.string() << " are fine\n";
        return problems.empty() ? 0 : 1;
    }
    try {
        KicklineGame::Options options;
        options.assetsDir = FindAssets(cl);
        KicklineGame game(MakeServices(cl), options);
        const std::string scene = cl.scene.empty() ? "Scene1" : cl.scene;
        if (!game.Engine().Scenes().Has(scene))
            throw UsageError("unknown scene '" + scene + "' for --scene");
        game.Start(scene);
        if (!cl.headless) {
            std::cerr << "kickline: this build draws only headless for now; use --headless\n";
            return 1;
        }
        return RunHeadless(game, cl);
    } catch (const UsageError& e) {
        std::cerr << "kickline: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kickline: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace Brivo::Kickline::App
