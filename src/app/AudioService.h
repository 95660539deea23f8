#pragma once

#include <filesystem>

namespace Brivo::Kickline::App {

struct CommandLine;
struct RunServices;

/// The sound: none for `--simulate`; SDL's dummy driver for other headless runs (the same
/// sound code, heard nowhere); for a window the system's, opened after the first picture
/// (`RunServices::deferredAudio`). Needs the run's log.
void AddAudio(RunServices& run, const CommandLine& cl, const std::filesystem::path& assets,
              bool window);

}  // namespace Brivo::Kickline::App
