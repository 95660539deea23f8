// Runs one whole-game script: kickline_script_runner SCRIPT.txt [RUN_DIR]
//
// Makes a fresh run folder (by default under the build folder, e2e/<name>/), writes the case's
// setup files, runs kickline --headless with its data directory in data/ and the script, keeps
// what it printed in output.txt (standard output alone also in stdout.txt) and checks the exit code
// and every expectation of <name>.json. The folder stays for a person to look at (dumps,
// screenshots, settings.json).

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameCase.h"
#include "RunProcess.h"

namespace {

namespace fs = std::filesystem;

/// The last `count` lines of `text`.
std::string Tail(const std::string& text, int count) {
    std::size_t at = text.size();
    for (int i = 0; i <= count && at != std::string::npos && at > 0; ++i)
        at = text.rfind('\n', at - 1);
    return at == std::string::npos || at == 0 ? text : text.substr(at + 1);
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

int Run(const e2e::GameCase& c, const fs::path& runDir) {
    fs::remove_all(runDir);
    fs::create_directories(runDir / "data");
    for (const auto& [path, content] : c.setup)
        Write(runDir / path, content);

    std::vector<std::string> args{"--headless", "--data-dir", (runDir / "data").string(),
                                  "--script", c.script.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::ostringstream command;
    command << KL_KICKLINE_BIN;
    for (const auto& a : args)
        command << ' ' << a;
    std::cout << c.name << ": " << command.str() << "\n  in " << runDir.string() << '\n';

    const auto run = e2e::RunProcess(KL_KICKLINE_BIN, args, runDir, c.timeout);
    Write(runDir / "output.txt", run.output);
    Write(runDir / "stdout.txt", run.standardOutput);

    std::vector<std::string> failures;
    if (!run.killedBy.empty())
        failures.push_back("kickline did not finish: " + run.killedBy);
    else if (run.exitCode != c.exitCode)
        failures.push_back("exit code: expected " + std::to_string(c.exitCode) + ", got " +
                           std::to_string(run.exitCode));
    int index = 0;
    for (const auto& e : c.expectations) {
        ++index;
        for (const auto& f : e.Check(runDir))
            failures.push_back("expectation " + std::to_string(index) + ": " + f);
    }

    if (failures.empty()) {
        std::cout << c.name << ": passed (exit code " << c.exitCode << ", " << c.expectations.size()
                  << " expectations)\n";
        return 0;
    }
    for (const auto& f : failures)
        std::cout << c.name << ": " << f << '\n';
    std::cout << "--- kickline's output, last lines (all of it in "
              << (runDir / "output.txt").string() << ") ---\n"
              << Tail(run.output, 40) << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: kickline_script_runner SCRIPT.txt [RUN_DIR]\n";
        return 2;
    }
    try {
        const auto c = e2e::GameCase::Load(argv[1]);
        const fs::path runDir =
            argc == 3 ? fs::absolute(argv[2]) : fs::path(KL_E2E_RUN_ROOT) / c.name;
        return Run(c, runDir);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 2;
    }
}
