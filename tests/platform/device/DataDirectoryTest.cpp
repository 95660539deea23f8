/*
 * Checks how the folder for a game's data is chosen, both from values passed in as arguments and
 * from the real environment, where the folder is also created.
 */
#include "platform/device/DataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/device/ScopedEnv.h"

namespace fs = std::filesystem;

namespace {

// Names of some game; the engine must use whichever it is given.
constexpr kl::DataDirectory::Names kNames{"Acme", "Rocket Golf", "rocket-golf"};

// A null pointer stands for a variable that is not set.
struct EnvCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

class DataDirectoryFallbackTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(DataDirectoryFallbackTest, FollowsTheXdgRules) {
    const auto& c = GetParam();
    EXPECT_EQ(kl::DataDirectory::FromEnvironment(c.xdgDataHome, c.home, kNames.folder),
              fs::path(c.expected));
}

// Only an absolute XDG_DATA_HOME is taken: "/data" gives /data/rocket-golf, while null or
// "relative" falls back to .local/share under home.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataDirectoryFallbackTest,
    ::testing::Values(EnvCase{"/data", "/home/p", "/data/rocket-golf"},
                      EnvCase{nullptr, "/home/p", "/home/p/.local/share/rocket-golf"},
                      EnvCase{"", "/home/p", "/home/p/.local/share/rocket-golf"},
                      EnvCase{"relative", "/home/p", "/home/p/.local/share/rocket-golf"},
                      EnvCase{nullptr, nullptr, ""}, EnvCase{nullptr, "", ""}));

TEST(DataDirectory, DefaultIsSdlPreferenceDirectory) {
    const kl::test::TempDir root;
    // Keeps the test from creating folders in the user's real data directory.
    const kl::test::ScopedEnv xdg("XDG_DATA_HOME", root.Path().c_str());
    const fs::path dir = kl::DataDirectory::Default(kNames);
    // Two nested folders, where FromEnvironment adds the single kNames.folder.
    EXPECT_EQ(dir, root / "Acme" / "Rocket Golf");
    EXPECT_TRUE(fs::is_directory(dir));
}

}  // namespace
