// The directory lock: a copy that does not hold it never saves and says so once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreDirFixture.h"

namespace fs = std::filesystem;

namespace {

using kl::test::Mentions;
using kl::test::ReadBytes;
using kl::test::WriteBytes;
using SettingsLockTest = kl::test::StoreDirFixture;

// Puts something other than a regular file at settings.lock. `make` gets the data directory rather
// than the lock's path, because one case also needs a second file beside it.
struct BadLockCase {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    const char* why;  // what the log line says about the lock file
};

// gtest prints a parameter through this operator; without it a failure would show the struct as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const BadLockCase& c) {
    return out << c.name;
}

const BadLockCase kBadLocks[] = {
    {"Directory", [](const fs::path& dir) { fs::create_directory(dir / "settings.lock"); },
     "directory"},
    {"LinkToAFile",
     [](const fs::path& dir) {
         // The target has to exist, or this case would be the same as DanglingLink. Both must be
         // refused as links, whatever they point to.
         WriteBytes(dir / "elsewhere", "");
         fs::create_symlink(dir / "elsewhere", dir / "settings.lock");
     },
     "symbolic link"},
    {"DanglingLink",
     [](const fs::path& dir) { fs::create_symlink(dir / "nowhere", dir / "settings.lock"); },
     "symbolic link"},
    {"Fifo", [](const fs::path& dir) { ::mkfifo((dir / "settings.lock").c_str(), 0644); }, "FIFO"},
};

class UnlockableTest : public kl::test::StoreDirFixture,
                       public ::testing::WithParamInterface<BadLockCase> {};

// Two copies that both went on without the lock lost coins to each other's saves.
TEST_P(UnlockableTest, NeitherCopySavesAndEachSaysWhyOnce) {
    WriteBytes(File(), R"({"Coin": 100})");
    GetParam().make(m_Dir);
    const fs::path lock = m_Dir / "settings.lock";
    for (int copy = 0; copy < 2; ++copy) {
        // Each copy has its own log, so the count of one line below belongs to this copy alone.
        kl::Log log{kl::Log::Sink{}};
        kl::SettingsStore store(m_Dir, &log);
        EXPECT_FALSE(store.TakeDirectoryLock());
        EXPECT_TRUE(store.ReadOnly());
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0];
        EXPECT_TRUE(Mentions(line, lock)) << line;
        EXPECT_NE(line.find(GetParam().why), std::string::npos) << line;
        EXPECT_NE(line.find("will not save"), std::string::npos) << line;
        // Drops the first word of the log line and compares all the rest, so the reason and the
        // fixed ending must match exactly, not just be contained.
        EXPECT_EQ(store.ReadOnlyReason() + "; this copy will not save its progress",
                  line.substr(line.find(' ') + 1))
            << "what the player is told on the terminal is the log's reason";

        // Writes 101 and then 102, both different from the 100 on disk, so a save that got through
        // would show in the byte comparison after the loop.
        store.SetInt("Coin", 100 + copy + 1);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(log.Lines().size(), 1u) << "a refused save adds nothing: " << log.Lines().back();
    }
    EXPECT_EQ(ReadBytes(File()), R"({"Coin": 100})");
    // symlink_status looks at the link itself. fs::status would follow LinkToAFile to its regular
    // target and fail this check.
    EXPECT_NE(fs::symlink_status(lock).type(), fs::file_type::regular)
        << "the lock file's stand-in is left alone";
}

INSTANTIATE_TEST_SUITE_P(Causes, UnlockableTest, ::testing::ValuesIn(kBadLocks),
                         [](const ::testing::TestParamInfo<BadLockCase>& info) {
                             return std::string(info.param.name);
                         });

// Before: one log line for every refused save, 301 lines for 301 presses.
TEST_F(SettingsLockTest, SecondHolderOfTheDirectoryDoesNotSaveAndSaysSoOnce) {
    // Both stores live in one process, so the lock has to keep out a second holder there too, not
    // just another process.
    kl::SettingsStore first(m_Dir, &m_Log);
    ASSERT_TRUE(first.TakeDirectoryLock());
    kl::SettingsStore second(m_Dir, &m_Log);
    m_Log.Clear();
    EXPECT_FALSE(second.TakeDirectoryLock());
    EXPECT_TRUE(second.ReadOnly());
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_NE(m_Log.Lines()[0].find("another running copy"), std::string::npos);
    EXPECT_TRUE(Mentions(m_Log.Lines()[0], m_Dir)) << m_Log.Lines()[0];
    for (int press = 0; press < 301; ++press) {
        second.SetInt("Coin", press);
        EXPECT_FALSE(second.Save());
    }
    EXPECT_EQ(m_Log.Lines().size(), 1u) << m_Log.Lines().back();
    // SaveCount includes refused saves: it counts the calls, not the files written.
    EXPECT_EQ(second.SaveCount(), 301);
    EXPECT_FALSE(fs::exists(File()));

    first.SetInt("Coin", 1);
    EXPECT_TRUE(first.Save());
}

TEST_F(SettingsLockTest, LockHolderRemovesWhatAKilledSaveLeft) {
    // A temporary file with a random ending, its .prev companion and the plain .tmp name: all
    // three must be gone once the lock is held.
    WriteBytes(m_Dir / "settings.json.tmp-Ab12Cd", "half a sa");
    WriteBytes(m_Dir / "settings.json.tmp-Ab12Cd.prev", "a link to the old file");
    WriteBytes(m_Dir / "settings.json.tmp", "older half");
    kl::SettingsStore store(m_Dir, &m_Log);
    ASSERT_TRUE(store.TakeDirectoryLock());
    EXPECT_EQ(Listing(m_Dir), std::vector<std::string>{"settings.lock"});
}

// Taking over when the first copy quits would write a profile older than the one it left.
TEST_F(SettingsLockTest, SecondCopyNeverTakesOverTheFirstCopysProfile) {
    // A pointer, so that the first store can be destroyed, and its lock released, while the second
    // is still alive.
    auto first = std::make_unique<kl::SettingsStore>(m_Dir, &m_Log);
    ASSERT_TRUE(first->TakeDirectoryLock());
    kl::SettingsStore second(m_Dir, &m_Log);
    EXPECT_FALSE(second.TakeDirectoryLock());
    first->SetInt("Coin", 7500);
    ASSERT_TRUE(first->Save());
    first.reset();  // the first copy quits

    // The second store loaded before 7500 was saved and knows nothing of it. The refusal therefore
    // has to outlast the first store, or this save would replace 7500 with 550.
    second.SetInt("Coin", 550);
    EXPECT_FALSE(second.Save());
    EXPECT_TRUE(second.ReadOnly());
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 7500);
}

}  // namespace
