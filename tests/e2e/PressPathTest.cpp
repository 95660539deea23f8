#include <gtest/gtest.h>

#include <algorithm>

#include "TempDir.h"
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
    kl::test::TempDir dir;
    e2e::WriteFile(dir.Path(), "s.txt", c.script);
    const auto run = e2e::RunKickline(dir.Path(),
                                      "--headless --scene Scene1 --data-dir data "
                                      "--script s.txt");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << run.output;
}

// BtnResume sits at PauseMenuUI/Panel/BtnResume, yet the first case finds it without naming Panel.
// Pressing BtnPause is what shows PauseMenuUI; HiddenScreen leaves that press out and is refused.
// MatchUI/Shape fits more than one control, so the message must give full paths to choose from.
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

/// Every press of a Persian run goes to the mirrored places: the main menu's controls, the
/// settings, team selection's pickers and the set-up rows, then back out and into a match.
TEST(PressPathInPersian, ReachesTheMirroredControls) {
    kl::test::TempDir dir;
    e2e::WriteFile(dir.Path(), "s.txt",
                   "language FA\n"
                   "frames 2\n"
                   "press MainMenuUI/BtnSettings\n"
                   "press SettingsMenuUI/SoundPanel/MusicArrows/MusicDown\n"
                   "press SettingsMenuUI/BtnBack\n"
                   "press MainMenuUI/BtnFriendlyMatch\n"
                   "press FreindlyTeamMenuUI/Team1Panel/Arrows/BtnRight\n"
                   "press FreindlyTeamMenuUI/BtnNext\n"
                   "press MatchItemsMenuUI/NextBall\n"
                   "press MatchItemsMenuUI/IncTime\n"
                   "press MatchItemsMenuUI/BtnBack\n"
                   "press FreindlyTeamMenuUI/BtnBack\n"
                   "frames 2\n"
                   "dump d.json\n");
    const auto run =
        e2e::RunKickline(dir.Path(), "--headless --scene MainMenu --data-dir data --script s.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("is covered by"), std::string::npos) << run.output;
}

}  // namespace
