#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/RunKickline.h"

namespace {

struct PressCase {
    const char* name;
    const char* script;
    int exitCode;
    const char* mentions;  // in the output; empty: nothing to look for
};

class PressPath : public ::testing::TestWithParam<PressCase> {};

/// `press` finds a control by its shown screen and its name, wherever it sits in the screen.
TEST_P(PressPath, FindsTheControlOrNamesTheCandidates) {
    const auto& c = GetParam();
    e2e::TempDir dir;
    e2e::WriteFile(dir.Path(), "s.txt", c.script);
    const auto run = e2e::RunKickline(dir.Path(),
                                      "--headless --scene Scene1 --data-dir data "
                                      "--script s.txt");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PressPath,
    ::testing::Values(
        PressCase{"ControlInsideAPanel",
                  "frames 2\npress MatchUI/BtnPause\nframes 1\npress PauseMenuUI/BtnResume\n"
                  "frames 1\ndump d.json\n",
                  0, ""},
        PressCase{"MissingControlListsTheScreensControls",
                  "frames 2\npress MatchUI/BtnPause\nframes 1\npress PauseMenuUI/BtnNope\n", 2,
                  "PauseMenuUI/Panel/BtnResume"},
        PressCase{"HiddenScreen", "frames 2\npress PauseMenuUI/BtnResume\n", 2,
                  "no shown screen 'PauseMenuUI'"},
        PressCase{"AmbiguousNameListsTheCandidates", "frames 2\npress MatchUI/Shape\n", 2,
                  "MatchUI/Joystick/Button_Left/Shape"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EscapeKey, PausesAMatchAndResumesItOnTheNextPress) {
    e2e::TempDir dir;
    e2e::WriteFile(dir.Path(), "s.txt",
                   "frames 2\nkey tap ESCAPE\nframes 2\ndump paused.json\nkey tap ESCAPE\n"
                   "frames 2\ndump playing.json\n");
    const auto run = e2e::RunKickline(dir.Path(),
                                      "--headless --scene Scene1 --data-dir data "
                                      "--script s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto paused = e2e::ReadJson(dir.Path() / "paused.json");
    EXPECT_EQ(paused["shown"], nlohmann::json::array({"PauseMenuUI"}));
    EXPECT_EQ(paused["timeScale"], 0.0);
    const auto playing = e2e::ReadJson(dir.Path() / "playing.json");
    EXPECT_EQ(playing["shown"], nlohmann::json::array({"MatchUI"}));
    EXPECT_EQ(playing["timeScale"], 1.0);
}

}  // namespace
