#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "e2e/RunKickline.h"

namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

/// Two runs in one data directory: muting in the first, the second starts silent. (A script
/// case is one run, so the restart needs this test.)
TEST(MuteRestart, AGameMutedOnceStartsMutedNextTime) {
    e2e::TempDir dir;
    e2e::WriteFile(dir.Path(), "mute.txt", "frames 2\npress MainMenuUI/BtnMuteMusic\nframes 1\n");
    e2e::WriteFile(dir.Path(), "look.txt", "frames 3\ndump again.json\n");
    const std::string common = "--headless --scene MainMenu --data-dir data --script ";

    const auto first = e2e::RunKickline(dir.Path(), common + "mute.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(ReadJson(dir.Path() / "data" / "settings.json").value("MuteMusic", -1), 1);

    const auto second = e2e::RunKickline(dir.Path(), common + "look.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto dump = ReadJson(dir.Path() / "again.json");
    ASSERT_TRUE(dump.is_object()) << second.output;
    EXPECT_EQ(dump.at("volume"), 0.0);
    EXPECT_EQ(dump.at("profile").at("MuteMusic"), true);
}

}  // namespace
