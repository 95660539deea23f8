#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Expectation.h"

namespace e2e {

/// One whole-game case: an automation script `<name>.txt` and, next to it, `<name>.json` with
/// what the run needs and what it must leave behind (see docs/testing.md).
class GameCase {
public:
    /// Reads the case of `script`; throws std::invalid_argument naming the file and the problem.
    static GameCase Load(const std::filesystem::path& script);

    std::string name;               // the script's name without ".txt"
    std::filesystem::path script;   // absolute
    std::vector<std::string> args;  // given to kickline after --headless, --data-dir, --script
    /// Files written into the run folder before the run: path -> content.
    std::map<std::string, std::string> setup;
    int exitCode = 0;
    std::chrono::seconds timeout{180};
    std::vector<Expectation> expectations;
};

}  // namespace e2e
