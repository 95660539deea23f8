#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ProcessResult {
    int exitCode = -1;           // the process's exit status, or -1 when a signal ended it
    std::string output;          // stdout and stderr together, in the order they arrived
    std::string standardOutput;  // stdout alone
    std::string killedBy;  // why it did not exit by itself ("signal 6", "timed out"), else empty
};

/// Runs `program` with `args` in `dir` and waits for it, killing it after `timeout`. The SDL
/// drivers default to dummy so a run never opens a window or an audio device.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& dir, std::chrono::seconds timeout);

}  // namespace e2e
