#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brivo::Kickline::App {

/// A bad command line or script, or a run that cannot be what was asked (a window with no
/// display); main prints it and exits with code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    /// `--help` or `-h`: print Help() and exit 0.
    bool help = false;
    /// `--version`: print Version() and exit 0.
    bool version = false;
    bool headless = false;
    bool checkAssets = false;
    std::string scene;   // empty: the default start scene
    std::string screen;  // empty: the scene's own screens
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;
    int width = 1280;
    int height = 720;
    std::optional<std::uint32_t> seed;
    std::filesystem::path script;
    std::optional<int> simulate;
    /// `--replay FILE`: play a match recording back and print the state hash it ends on.
    std::filesystem::path replay;
    std::optional<double> seconds;
    /// Shows the development controls (the bracket's debug result) for test scripts.
    bool debugControls = false;
    /// The window's renderer: "auto" (the GPU unless it is a software rasteriser), "gpu" or
    /// "software".
    std::string renderer = "auto";

    /// Throws UsageError naming the offending option or value.
    static CommandLine Parse(const std::vector<std::string>& args);
    /// The options in short, shown after a bad one.
    static std::string Usage();
    /// The usage with every option explained (`--help`).
    static std::string Help();
    /// The game's name and version (`--version`), from the build's project version.
    static std::string Version();
};

}  // namespace Brivo::Kickline::App
