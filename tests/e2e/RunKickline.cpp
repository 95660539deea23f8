/*
 * Lets the end-to-end tests run the game binary through a shell and look at what it left. One
 * function builds the command line, drains the pipe, waits for the exit code and then collects the
 * error file; the other puts scripts and similar input into the folder beforehand.
 */
#include "e2e/RunKickline.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace e2e {

RunResult RunKickline(const std::filesystem::path& dir, const std::string& args,
                      const std::string& environment) {
    // Standard error goes to a file beside the folder, so standard output can be told apart. A
    // run that never ends is stopped (exit code 124) rather than holding up the tests.
    const std::filesystem::path errors = dir.string() + ".stderr";
    // `environment` follows the two SDL settings, so a driver named there wins over the dummy one.
    const std::string command = "cd '" + dir.string() +
                                "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment +
                                " timeout -s KILL 120 '" + std::string(KL_KICKLINE_BIN) + "' " +
                                args + " 2>'" + errors.string() + "'";
    RunResult result;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (auto n = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        result.standardOutput.append(buffer.data(), n);
    // release() hands the pipe over so the deleter does not close it a second time. This wait has
    // to end before the error file is read, or its text could be cut short.
    const int status = ::pclose(pipe.release());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors, std::ios::binary);
    result.standardError.assign(std::istreambuf_iterator<char>(in), {});
    in.close();
    std::error_code ec;
    std::filesystem::remove(errors, ec);
    result.output = result.standardOutput + result.standardError;
    return result;
}

std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name,
                                const std::string& text) {
    const auto path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace e2e
