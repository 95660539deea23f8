#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Brivo::Kickline::App {

struct CommandLine;
struct RunServices;

/// The window, or for `--headless` the offscreen surface, as the command line sizes it and
/// chooses its renderer; `probeOpenGl` answers the Auto choice (OpenGlAnswer::Source). A window
/// SDL opened where nothing shows is refused with UsageError; a window that cannot open says a
/// display may be missing. Needs the run's log.
void AddRenderer(RunServices& run, const CommandLine& cl, const std::filesystem::path& assets,
                 std::function<std::optional<std::string>()> probeOpenGl);

}  // namespace Brivo::Kickline::App
