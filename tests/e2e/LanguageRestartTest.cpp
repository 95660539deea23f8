#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

/// The centre across of the text at `path` in a dump's texts (pixels), or -1 when it is not
/// there or has no box.
float CentreX(const nlohmann::json& dump, const std::string& path) {
    for (const auto& text : dump.value("texts", nlohmann::json::array()))
        if (text.value("path", "") == path && text.contains("drawn") &&
            text["drawn"].contains("box"))
            return text["drawn"]["box"][0].get<float>() +
                   text["drawn"]["box"][2].get<float>() / 2.0f;
    return -1.0f;
}

/// A run started in Persian lays its menus out mirrored from the first frame, and a switch
/// back to English during the run puts them back at once; the match display keeps its sides.
/// Positions come from the dump's text boxes at 1280x720.
TEST(LanguageRestart, AGameStartedInPersianIsMirroredFromTheStart) {
    kl::test::TempDir dir;
    e2e::WriteFile(dir.Path(), "switch.txt", "frames 2\npress MainMenuUI/BtnChangeLanguage\n");
    e2e::WriteFile(dir.Path(), "look.txt",
                   "frames 2\npress MainMenuUI/BtnSettings\nframes 1\ndump fa.json\n"
                   "language EN\nframes 1\ndump en.json\n");
    e2e::WriteFile(dir.Path(), "match.txt", "frames 3\nscreenshot match.png\ndump match.json\n");
    const std::string common = "--headless --scene MainMenu --data-dir data --script ";
    ASSERT_EQ(e2e::RunKickline(dir.Path(), common + "switch.txt").exitCode, 0);

    // A match in the Persian the first run recorded: the scoreboard reads as in English.
    const auto match = e2e::RunKickline(
        dir.Path(), "--headless --scene Scene1 --data-dir data --seed 1 --script match.txt");
    ASSERT_EQ(match.exitCode, 0) << match.output;
    const auto dump = ReadJson(dir.Path() / "match.json");
    ASSERT_EQ(dump.value("language", ""), "FA");
    const float score = CentreX(dump, "UIControl/MatchUI/Scoreboard/Score1");
    EXPECT_GT(score, 0.0f) << dump.dump().substr(0, 400);
    EXPECT_LT(score, 640.0f) << "side 1's score stays on the left";

    const auto run = e2e::RunKickline(dir.Path(), common + "look.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto persian = ReadJson(dir.Path() / "fa.json");
    const auto english = ReadJson(dir.Path() / "en.json");
    ASSERT_EQ(persian.value("language", ""), "FA");
    ASSERT_EQ(english.value("language", ""), "EN");
    const std::string back = "UIControl/SettingsMenuUI/BtnBack/Label";
    EXPECT_GT(CentreX(persian, back), 640.0f) << "the settings' Back on the right in Persian";
    EXPECT_GT(CentreX(english, back), 0.0f);
    EXPECT_LT(CentreX(english, back), 640.0f) << "and on the left in English";
}

}  // namespace
