#pragma once

#include <filesystem>
#include <string>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
    std::string output;  // standard output, then standard error
};

/// Runs the kickline binary with `args` (already quoted where needed) in `dir`, for at most two
/// minutes; `environment` is a shell's `NAME='value' ...` set for it alone.
RunResult RunKickline(const std::filesystem::path& dir, const std::string& args,
                      const std::string& environment = {});
/// Writes `text` to dir/name and returns the path.
std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name,
                                const std::string& text);

}  // namespace e2e
