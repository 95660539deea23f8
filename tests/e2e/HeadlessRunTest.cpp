#include <gtest/gtest.h>

#include "e2e/RunKickline.h"

namespace {

using e2e::ReadJson;
using e2e::RunKickline;
using e2e::TempDir;
using e2e::WriteFile;

TEST(HeadlessRun, WholeMatchRunsTheClockDownAndShowsTheEndScreen) {
    TempDir dir;
    WriteFile(dir.Path(), "match.txt", "frames 1\ndump start.json\nwait 45\ndump out.json\n");
    const auto run = RunKickline(dir.Path(),
                                 "--headless --scene Scene1 --seed 7 --data-dir data "
                                 "--script match.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto start = ReadJson(dir.Path() / "start.json");
    EXPECT_EQ(start["scene"], "Scene1");
    EXPECT_EQ(start["match"]["state"], 1);
    EXPECT_EQ(start["match"]["limit"], 40);
    EXPECT_NEAR(start["match"]["ball"][0].get<double>(), 0.0, 1e-3) << "dropped, not pushed";
    EXPECT_LE(start["match"]["ball"][1].get<double>(), 30.0);
    EXPECT_GT(start["match"]["ball"][1].get<double>(), 29.0);

    const auto end = ReadJson(dir.Path() / "out.json");
    EXPECT_EQ(end["match"]["state"], 3);
    EXPECT_EQ(end["match"]["time"], 0);
    const auto& shown = end["shown"];
    EXPECT_NE(std::find(shown.begin(), shown.end(), "MatchEndMenuUI"), shown.end()) << end.dump();
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "MatchUI"), shown.end());
    for (const char* key : {"frame", "time", "timeScale", "language", "profile", "league"})
        EXPECT_TRUE(end.contains(key)) << key;
    EXPECT_EQ(end["profile"]["Unlocks_Balls"], nlohmann::json::array({true, true}));
}

struct BadInvocation {
    const char* name;
    const char* args;
    const char* script;  // written as s.txt when not null
    const char* mentions;
};

class HeadlessRunRejects : public ::testing::TestWithParam<BadInvocation> {};

TEST_P(HeadlessRunRejects, WithExitCodeTwoAndAMessageNamingTheProblem) {
    const auto& c = GetParam();
    TempDir dir;
    if (c.script) WriteFile(dir.Path(), "s.txt", c.script);
    const auto run = RunKickline(dir.Path(), std::string("--headless --data-dir data ") + c.args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessRunRejects,
    ::testing::Values(
        BadInvocation{"UnknownOption", "--frobnicate", nullptr, "--frobnicate"},
        BadInvocation{"BadSeed", "--seed x7", nullptr, "x7"},
        BadInvocation{"UnknownScene", "--scene Nowhere", nullptr, "Nowhere"},
        BadInvocation{"UnknownCommand", "--script s.txt", "wait 1\njump now\n", "s.txt:2"},
        BadInvocation{"BadWait", "--script s.txt", "wait soon\n", "s.txt:1"},
        BadInvocation{"MissingScript", "--script none.txt", nullptr, "none.txt"},
        BadInvocation{"UnknownKey", "--script s.txt", "key tap NoSuchKey\n", "NoSuchKey"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRun, CorruptSettingsFileIsKeptAsideAndTheGameStartsFromDefaults) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    WriteFile(dir.Path() / "data", "settings.json", "{\"Coin\": 12");  // truncated
    WriteFile(dir.Path(), "s.txt", "frames 2\ndump d.json\n");
    const auto run = RunKickline(dir.Path(), "--headless --data-dir data --script s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadJson(dir.Path() / "d.json")["profile"]["Coin"], 0);
    bool backup = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path() / "data"))
        backup |= entry.path().filename().string().rfind("settings.json.bad-", 0) == 0;
    EXPECT_TRUE(backup) << run.output;
}

TEST(HeadlessRun, AssetCheckPassesOnTheShippedAssets) {
    TempDir dir;
    const auto run = RunKickline(dir.Path(), "--check-assets");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace

namespace {

TEST(HeadlessRun, PressClicksARealButtonAndRefusesHiddenOnes) {
    e2e::TempDir dir;
    e2e::WriteFile(
        dir.Path(), "s.txt",
        "frames 5\npress BtnPause\ndump paused.json\npress BtnResume\ndump resumed.json\n");
    auto run =
        e2e::RunKickline(dir.Path(), "--headless --scene Scene1 --data-dir data --script s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto paused = e2e::ReadJson(dir.Path() / "paused.json");
    EXPECT_EQ(paused["timeScale"], 0);
    EXPECT_EQ(paused["shown"], nlohmann::json::array({"PauseMenuUI"}));
    const auto resumed = e2e::ReadJson(dir.Path() / "resumed.json");
    EXPECT_EQ(resumed["timeScale"], 1);
    EXPECT_EQ(resumed["shown"], nlohmann::json::array({"MatchUI"}));

    e2e::WriteFile(dir.Path(), "h.txt", "frames 2\npress BtnResume\n");
    run = e2e::RunKickline(dir.Path(), "--headless --scene Scene1 --data-dir data --script h.txt");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << run.output;
}

}  // namespace
