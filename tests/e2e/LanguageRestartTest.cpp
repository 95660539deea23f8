#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

/// The language chosen on the main menu is the language of the next run; the very first run
/// is in English whatever was recorded before it.
TEST(LanguageRestart, TheChoiceSurvivesARestartAndTheFirstRunIsEnglish) {
    kl::test::TempDir dir;
    e2e::WriteFile(dir.Path(), "switch.txt",
                   "frames 2\npress MainMenuUI/BtnChangeLanguage\nframes 1\ndump first.json\n");
    e2e::WriteFile(dir.Path(), "look.txt", "frames 3\ndump again.json\n");
    // A record from some earlier install must not beat the first-run rule.
    std::filesystem::create_directories(dir.Path() / "data");
    e2e::WriteFile(dir.Path() / "data", "settings.json", R"({"LOCALIZATION_LANGUAGE": "FA"})");
    const std::string common = "--headless --scene MainMenu --data-dir data --script ";

    const auto first = e2e::RunKickline(dir.Path(), common + "switch.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(ReadJson(dir.Path() / "first.json").value("language", ""), "FA")
        << "English first, then one press";

    const auto second = e2e::RunKickline(dir.Path(), common + "look.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(ReadJson(dir.Path() / "again.json").value("language", ""), "FA");
    const auto settings = ReadJson(dir.Path() / "data" / "settings.json");
    EXPECT_FALSE(settings.contains("CURRENT_LANGUAGE")) << "the menu goes to the package";
}

}  // namespace
