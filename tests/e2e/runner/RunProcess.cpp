/*
 * Runs one program to its end under a time limit and reports what it printed and how it stopped.
 * The parent forks, the child ties its output to two pipes and becomes the program, and the parent
 * polls both pipes until they have closed or the deadline passes. Only then does it collect the
 * exit status, so the result tells a normal exit, a signal and a timeout apart.
 */
#include "RunProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace e2e {
namespace {

[[noreturn]] void ExecChild(const std::filesystem::path& program,
                            const std::vector<std::string>& args, const std::filesystem::path& dir,
                            int out, int err) {
    // Dies with the runner, so a killed test leaves no game behind.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::close(out);
    ::close(err);
    // The folder changes before execv, so a relative program path is looked up from `dir`. _exit
    // leaves without running the exit handlers inherited from the test runner.
    if (::chdir(dir.c_str()) != 0) _exit(126);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of `words`, so `words` must be complete first and not change
    // afterwards.
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& dir, std::chrono::seconds timeout) {
    // Standard output and standard error apart, so a run can be checked for what each carries.
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (::pipe(out.data()) != 0 || ::pipe(err.data()) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start " + program.string());
    if (pid == 0) {
        ::close(out[0]);
        ::close(err[0]);
        ExecChild(program, args, dir, out[1], err[1]);
    }
    ::close(out[1]);
    ::close(err[1]);

    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::array<char, 4096> buffer{};
    std::array<pollfd, 2> fds{pollfd{out[0], POLLIN, 0}, pollfd{err[0], POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        // Worked out anew each round, so output that keeps coming cannot extend the limit: 60 s
        // into a 180 s run, poll waits at most 120000 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            result.killedBy = "timed out after " + std::to_string(timeout.count()) + " s";
            break;
        }
        if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) continue;
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || fd.revents == 0) continue;
            const ssize_t n = ::read(fd.fd, buffer.data(), buffer.size());
            // End of file comes once every write end is closed, which is why the parent closed its
            // own copies after the fork.
            if (n <= 0) {
                ::close(fd.fd);
                fd.fd = -1;  // poll skips it from now on
                continue;
            }
            // Both go into the output in the order they arrive.
            result.output.append(buffer.data(), static_cast<std::size_t>(n));
            if (fd.fd == out[0])
                result.standardOutput.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) ::close(fd.fd);

    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status) && result.killedBy.empty()) {
        // A timeout has already filled killedBy, so the SIGKILL sent above is not reported as
        // "signal 9"; exitCode stays -1.
        result.killedBy = "signal " + std::to_string(WTERMSIG(status));
    }
    return result;
}

}  // namespace e2e
