#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

// Parsing runs with exceptions off, so a missing or broken file gives a discarded value instead of
// a throw. That is why tests assert is_object() on a dump before they call at() on it.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

/// Two runs in one data directory: muting in the first, the second starts silent. (A script
/// case is one run, so the restart needs this test.)
TEST(Restart, AGameMutedOnceStartsMutedNextTime) {
    kl::test::TempDir dir;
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

/// What a player set up before quitting is there after a restart: coins, kits, mute and the
/// World Cup in progress (the main menu's World Cup control then opens its bracket).
TEST(Restart, CoinsKitsMuteAndTheCupSurviveARestart) {
    kl::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    e2e::WriteFile(dir.Path() / "data", "settings.json",
                   R"({"Coin": 345, "Team1Kit": 1, "Team2Kit": 1, "m_FirstTimeInGame": 1})");
    e2e::WriteFile(dir.Path(), "play.txt",
                   "frames 2\npress MainMenuUI/BtnMuteMusic\npress MainMenuUI/BtnWorldCup2022\n"
                   "frames 2\npress WorldCup2022PlayerTeamMenuUI/BtnRight\n"
                   "press WorldCup2022PlayerTeamMenuUI/BtnNext\nframes 2\ndump before.json\n");
    e2e::WriteFile(dir.Path(), "look.txt",
                   "frames 3\ndump after.json\npress MainMenuUI/BtnWorldCup2022\nframes 2\n"
                   "dump cup.json\n");
    const std::string common = "--headless --scene MainMenu --seed 4 --data-dir data --script ";

    const auto first = e2e::RunKickline(dir.Path(), common + "play.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto before = ReadJson(dir.Path() / "before.json");
    ASSERT_TRUE(before.is_object()) << first.output;

    const auto second = e2e::RunKickline(dir.Path(), common + "look.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto after = ReadJson(dir.Path() / "after.json");
    ASSERT_TRUE(after.is_object()) << second.output;
    EXPECT_EQ(after.at("volume"), 0.0);
    for (const char* key : {"Coin", "Team1Kit", "Team2Kit", "MuteMusic"})
        EXPECT_EQ(after.at("profile").at(key), before.at("profile").at(key)) << key;
    EXPECT_EQ(after.at("profile").at("Coin"), 345);
    // The stored part of the cup, entry for entry (the next match's sides are transient, and
    // a loaded list may be longer than the stage it holds).
    for (const char* key :
         {"HaveSavedWorldCup2022", "WorldCup2022_Level", "WorldCup2022_PlayerTeamID"})
        EXPECT_EQ(after.at("league").at(key), before.at("league").at(key)) << key;
    const std::pair<const char*, std::size_t> stages[] = {{"WorldCup2022_Teams1", 16},
                                                          {"WorldCup2022_Teams2", 8},
                                                          {"WorldCup2022_Teams3", 4},
                                                          {"WorldCup2022_Teams4", 2}};
    for (const auto& [key, entries] : stages)
        for (std::size_t i = 0; i < entries; ++i)
            EXPECT_EQ(after.at("league").at(key).at(i), before.at("league").at(key).at(i))
                << key << "[" << i << "]";
    EXPECT_EQ(after.at("league").at("HaveSavedWorldCup2022"), true);
    EXPECT_EQ(after.at("league").at("WorldCup2022_PlayerTeamID"), 1);
    const auto cup = ReadJson(dir.Path() / "cup.json");
    EXPECT_EQ(cup.at("shown"), nlohmann::json::array({"WorldCup2022GraphMenuUI"}));
}

/// A match played to its end in one run is in the next run's career, linked to the recording
/// kept beside the profile, and the first run's profile had it before the match screen was left.
TEST(Restart, AFinishedMatchIsInTheCareerOfTheNextRun) {
    kl::test::TempDir dir;
    e2e::WriteFile(dir.Path(), "play.txt", "frames 2\nwait 45\ndump end.json\n");
    e2e::WriteFile(dir.Path(), "look.txt",
                   "frames 3\npress MainMenuUI/BottomBar/BtnCareer\nframes 20\ndump career.json\n");
    const auto first = e2e::RunKickline(dir.Path(),
                                        "--headless --scene Scene1 --seed 7 --data-dir data "
                                        "--script play.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto end = ReadJson(dir.Path() / "end.json");
    ASSERT_TRUE(end.is_object()) << first.output;
    ASSERT_EQ(end.at("match").at("state"), 3) << "played to full time";

    const auto second = e2e::RunKickline(
        dir.Path(), "--headless --scene MainMenu --data-dir data --script look.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto dump = ReadJson(dir.Path() / "career.json");
    ASSERT_TRUE(dump.is_object()) << second.output;
    const auto& matches = dump.at("career").at("matches");
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].at("score"), end.at("match").at("score"));
    EXPECT_EQ(dump.at("career").at("totals").at("played"), 1);
    const std::string recording = matches[0].value("recording", "");
    ASSERT_FALSE(recording.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "data" / "recordings" / recording));
    EXPECT_EQ(second.output.find("profile: Career"), std::string::npos) << second.output;
}

}  // namespace

/// Coins earned in the coin menu and a league bought with them are there after a restart.
TEST(Restart, CoinsEarnedAndALeagueBoughtSurviveARestart) {
    kl::test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    e2e::WriteFile(dir.Path() / "data", "settings.json",
                   R"({"Coin": 5000, "m_FirstTimeInGame": 1})");
    e2e::WriteFile(dir.Path(), "buy.txt",
                   "frames 2\npress MainMenuUI/BtnAddCoin\npress CoinMenuUI/BtnCoinPack0\n"
                   "press CoinReceiveMenuUI/Yes\npress CoinMenuUI/BtnBack\n"
                   "press MainMenuUI/BtnLeagues\npress LeagueSelectUI/BtnLeague0\n"
                   "press PersianLeagueUnlockMenuUI/BtnBuyCoin\nframes 1\n");
    e2e::WriteFile(dir.Path(), "look.txt", "frames 3\ndump after.json\n");
    const std::string common = "--headless --scene MainMenu --data-dir data --script ";

    const auto first = e2e::RunKickline(dir.Path(), common + "buy.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto saved = ReadJson(dir.Path() / "data" / "settings.json");
    EXPECT_EQ(saved.value("Coin", -1), 50);
    EXPECT_EQ(saved.value("PersianLeagueEnable", -1), 1);

    const auto second = e2e::RunKickline(dir.Path(), common + "look.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto after = ReadJson(dir.Path() / "after.json");
    ASSERT_TRUE(after.is_object()) << second.output;
    EXPECT_EQ(after.at("profile").at("Coin"), 50);
    EXPECT_EQ(after.at("profile").at("PersianLeagueEnable"), 1);
}
