#pragma once

#include <string>
#include <vector>

namespace Brivo::Kickline::App {

/// The program: parses the command line, builds the services and the game, and runs it
/// (window, headless, script, simulation or asset check). Returns the exit code: 0 fine,
/// 1 a fatal start-up problem (one line on stderr), 2 a bad command line or script.
int RunApplication(const std::vector<std::string>& args);

}  // namespace Brivo::Kickline::App
