/*
 * Learns the OpenGL renderer's name by running this same program as a child and reading one line
 * from a pipe. ProbeOpenGlInChild is the parent's half: it spawns the child, waits with a time
 * limit and reaps it. RunOpenGlProbe is the child's half and prints to the standard output that
 * the parent redirected. A name ended by a newline together with exit code 0 is an answer; other
 * outcomes give nullopt.
 */
#include "app/OpenGlProbe.h"

#include <SDL.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <iostream>
#include <vector>

#include "platform/render/SdlRenderer.h"

extern char** environ;

namespace Brivo::Kickline::App {
namespace {

constexpr int kTimeoutMs = 2000;

/// Closes a descriptor when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::vector<std::string> CurrentEnvironment() {
    std::vector<std::string> out;
    for (char** e = environ; e && *e; ++e)
        out.emplace_back(*e);
    return out;
}

std::optional<std::string> ProbeOpenGlInChild(const std::vector<std::string>& environment) {
    // posix_spawn wants writable char pointers. envp points into these strings, so envCopy must
    // stay unchanged until the spawn.
    std::vector<std::string> envCopy = environment;
    std::vector<char*> envp;
    for (auto& e : envCopy)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::array<int, 2> pipe{-1, -1};
    if (::pipe(pipe.data()) != 0) return std::nullopt;
    Descriptor readEnd{pipe[0]};
    Descriptor writeEnd{pipe[1]};
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, readEnd.fd);
    // The program itself, whatever its name or the current directory.
    std::string self = "/proc/self/exe";
    std::string probe = kProbeOpenGlArgument;
    std::array<char*, 3> argv{self.data(), probe.data(), nullptr};
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeEnd.fd);
    // The parent's write end has to be closed, or read would not see the end of the pipe after the
    // child exits. The -1 stops Descriptor from closing it twice.
    writeEnd.fd = -1;
    if (spawned != 0) return std::nullopt;

    std::string out;
    // One deadline covers the whole loop: after 1500 ms, the next poll waits at most 500 more.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{readEnd.fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) {
            timedOut = true;
            break;
        }
        std::array<char, 256> buffer{};
        const ssize_t n = ::read(readEnd.fd, buffer.data(), buffer.size());
        if (n <= 0) break;
        out.append(buffer.data(), static_cast<std::size_t>(n));
        if (out.size() > 4096) break;  // a name is one short line
    }
    // Killed before waitpid, which would otherwise block on a child that hangs.
    if (timedOut) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const auto end = out.find('\n');
    // A missing newline means the name may be cut short. A lone newline passes and yields an empty
    // name.
    if (end == std::string::npos) return std::nullopt;
    return out.substr(0, end);
}

int RunOpenGlProbe() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    const std::optional<std::string> name = kl::SdlRenderer::ProbeOpenGlName();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!name) return 1;
    std::cout << *name << '\n' << std::flush;
    return 0;
}

}  // namespace Brivo::Kickline::App
