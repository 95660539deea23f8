// What the store does when settings.json or settings.json.prev is not a regular file: a FIFO
// must not hang the start, a socket or a device is not read, and none of them is kept as a
// backup (there is nothing in them to keep).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreDirFixture.h"

namespace fs = std::filesystem;

namespace {

using kl::test::Mentions;
using kl::test::ReadBytes;
using kl::test::WriteBytes;

void MakeFifo(const fs::path& at) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0) << at << ": " << std::strerror(errno);
}

// A listening socket's path must be short, so it is bound in a short folder and moved in place.
void MakeSocket(const fs::path& at) {
    std::string dir = (fs::temp_directory_path() / "kl-sockXXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path bound = fs::path(dir) / "s";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, bound.c_str(), sizeof(address.sun_path) - 1);
    const int bind = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    ::close(fd);
    ASSERT_EQ(bind, 0) << std::strerror(errno);
    fs::rename(bound, at);
    fs::remove(dir);
}

void MakeDevice(const fs::path& at) {
    fs::create_symlink("/dev/null", at);
}

struct KindCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* kind;  // as the log line names it
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) {
    return out << c.name;
}

const KindCase kKinds[] = {
    {"Fifo", MakeFifo, "a FIFO"},
    {"Socket", MakeSocket, "a socket"},
    {"Device", MakeDevice, "a device"},
};

// Builds a store on `dir` on another thread; a store stuck opening a FIFO is let go (a writer
// opens the other end) so the test fails instead of hanging.
std::unique_ptr<kl::SettingsStore> LoadWithin(const fs::path& dir, kl::Log& log,
                                              const fs::path& fifo, bool& stuck) {
    auto loading = std::async(std::launch::async,
                              [&] { return std::make_unique<kl::SettingsStore>(dir, &log); });
    stuck = loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    if (stuck) {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    return loading.get();
}

class SettingsFileKindTest : public kl::test::StoreDirFixture,
                             public ::testing::WithParamInterface<KindCase> {
protected:
    fs::path Prev() const { return m_Dir / "settings.json.prev"; }
};

TEST_P(SettingsFileKindTest, IsLeftInPlaceAndTheStoreStartsFromThePreviousSave) {
    WriteBytes(Prev(), R"({"Coin": 40})");
    GetParam().make(File());

    bool stuck = false;
    const auto store = LoadWithin(m_Dir, m_Log, File(), stuck);
    ASSERT_FALSE(stuck) << "opening " << File() << " must not wait for a writer";
    EXPECT_EQ(store->GetInt("Coin"), 40);
    EXPECT_TRUE(Backups().empty()) << "nothing in it to keep aside";
    EXPECT_NE(fs::symlink_status(File()).type(), fs::file_type::regular) << "left in place";
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    const std::string& line = m_Log.Lines()[0];
    EXPECT_TRUE(Mentions(line, File())) << line;
    EXPECT_NE(line.find(GetParam().kind), std::string::npos) << line;
    EXPECT_NE(line.find("previous save"), std::string::npos) << line;

    // The save's rename replaces the entry with the profile.
    store->SetInt("Coin", 41);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(fs::symlink_status(File()).type(), fs::file_type::regular);
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 41);
    EXPECT_EQ(m_Log.Lines().size(), 1u);
}

TEST_P(SettingsFileKindTest, AsThePreviousSaveIsNotUsed) {
    WriteBytes(File(), R"({"Coin": 4)");
    GetParam().make(Prev());

    bool stuck = false;
    const auto store = LoadWithin(m_Dir, m_Log, Prev(), stuck);
    ASSERT_FALSE(stuck) << "opening " << Prev() << " must not wait for a writer";
    EXPECT_TRUE(store->Values().empty());
    ASSERT_EQ(Backups().size(), 1u) << "the torn file is still kept aside";
    EXPECT_EQ(ReadBytes(Backups()[0]), R"({"Coin": 4)");
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_NE(m_Log.Lines()[0].find("starting empty"), std::string::npos) << m_Log.Lines()[0];

    store->SetInt("Coin", 5);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(kl::SettingsStore(m_Dir, &m_Log).GetInt("Coin"), 5);
}

TEST_P(SettingsFileKindTest, IsReportedByTheAssetCheckWithoutWaiting) {
    GetParam().make(File());
    auto reading = std::async(std::launch::async, [&] { return kl::SettingsStore::Read(File()); });
    const bool stuck = reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
    if (stuck) {
        const int fd = ::open(File().c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
    }
    const auto r = reading.get();
    ASSERT_FALSE(stuck);
    EXPECT_NE(r.unusable.find(GetParam().kind), std::string::npos) << r.unusable;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
