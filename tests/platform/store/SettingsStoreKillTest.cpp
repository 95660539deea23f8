// A save killed between any two of its changes on disk: the file holds the old or the new
// profile, the previous generation is still there, and the next start clears what was left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreDirFixture.h"

namespace fs = std::filesystem;

namespace {

using SettingsKillTest = kl::test::StoreDirFixture;

// Saves generation `n` in a child process that dies at the write's `stopAt`-th step (counting
// from 1; 0 never stops). Returns how many steps the write made before it ended.
int SaveInAChild(const fs::path& dir, int n, int stopAt) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        kl::SettingsStore store(dir, nullptr);
        if (!store.TakeDirectoryLock()) ::_exit(3);
        int steps = 0;
        store.SetStepHook([&] {
            ++steps;
            if (steps == stopAt) {
                [[maybe_unused]] const auto w = ::write(pipeEnds[1], &steps, sizeof steps);
                ::_exit(0);  // as SIGKILL: nothing more is written, no destructor runs
            }
        });
        store.SetInt("n", n);
        store.SetString("blob", std::string(static_cast<std::size_t>(n) * 100, 'a'));
        const bool saved = store.Save();
        [[maybe_unused]] const auto w = ::write(pipeEnds[1], &steps, sizeof steps);
        ::_exit(saved ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    int steps = -1;
    if (::read(pipeEnds[0], &steps, sizeof steps) != sizeof steps) steps = -1;
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? steps : -1;
}

int Generation(const fs::path& file) {
    const auto r = kl::SettingsStore::Read(file);
    if (!r.unusable.empty() || !r.values.count("n")) return -1;
    return std::get<std::int32_t>(r.values.at("n"));
}

// Before: a kill between removing the old previous generation and linking the new one left
// none (15 of 300 targeted kills).
TEST_F(SettingsKillTest, AtEveryStepTheFileAndThePreviousGenerationSurvive) {
    ASSERT_GT(SaveInAChild(m_Dir, 1, 0), 0);
    const int steps = SaveInAChild(m_Dir, 2, 0);
    ASSERT_GT(steps, 1);
    for (int stop = 1; stop <= steps; ++stop) {
        SCOPED_TRACE("killed after step " + std::to_string(stop) + " of " + std::to_string(steps));
        const int before = Generation(File());
        ASSERT_EQ(SaveInAChild(m_Dir, before + 1, stop), stop);
        const int now = Generation(File());
        EXPECT_TRUE(now == before || now == before + 1) << "the file holds " << now;
        EXPECT_GE(Generation(m_Dir / "settings.json.prev"), before - 1)
            << "the previous generation is there and whole";

        // The next start removes what the killed save left.
        kl::SettingsStore next(m_Dir, &m_Log);
        ASSERT_TRUE(next.TakeDirectoryLock());
        EXPECT_EQ(Listing(m_Dir), (std::vector<std::string>{"settings.json", "settings.json.prev",
                                                            "settings.lock"}));
        EXPECT_EQ(next.GetInt("n"), now);
    }
    EXPECT_TRUE(m_Log.Lines().empty()) << m_Log.Lines().front();
}

}  // namespace
