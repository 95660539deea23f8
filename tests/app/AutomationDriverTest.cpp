/*
 * Runs short scripts through AutomationDriver against a real KicklineGame in Scene1 and checks the
 * return code, the error text and how many frames went by. Run makes a new driver for each script
 * but keeps the game, so frames are compared as differences. Code 0 is success and 2 a failed
 * command; hooks supply the drawing and pointer answers that some commands need.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/KicklineGame.h"
#include "app/Script.h"
#include "platform/core/Context.h"
#include "platform/input/Input.h"

namespace Brivo::Kickline::App {
namespace {

/// A match scene driven by scripts; hooks stand in for the renderer where a test needs them.
class AutomationDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        game = std::make_unique<KicklineGame>(kl::Services::ForTests(7), options);
        game->Start("Scene1");
    }
    int Run(const std::string& script, AutomationDriver::Hooks hooks = {}) {
        AutomationDriver driver(*game, std::move(hooks));
        // Run can be called several times within a test; an old error must not be taken for the
        // new script's.
        error.clear();
        return driver.Run(ParseScript(script, "s.txt"), error);
    }
    std::int64_t Frame() { return game->Engine().Ctx().time().frameCount; }

    std::unique_ptr<KicklineGame> game;
    std::string error;
};

TEST_F(AutomationDriverTest, WaitAndFramesStepTheGameAtSixtyFramesASecond) {
    const auto start = Frame();
    ASSERT_EQ(Run("frames 3\nwait 0.5\nframes 0\n"), 0) << error;
    // 3 frames, then 0.5 s at 60 a second is 30, then none: 33.
    EXPECT_EQ(Frame() - start, 33);
}

TEST_F(AutomationDriverTest, QuitEndsTheRunWithoutRunningTheRest) {
    const auto start = Frame();
    // No screenshot hook is set, so the last line would fail with code 2 if it were reached.
    EXPECT_EQ(Run("frames 2\nquit\nframes 10\nscreenshot never.png\n"), 0) << error;
    EXPECT_EQ(Frame() - start, 2);
}

TEST_F(AutomationDriverTest, FailedCommandsStopWithCodeTwoNamingFileLineAndVerb) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\nscreenshot a.png\n", "s.txt:2: screenshot: this run does not draw"},
        {"press BtnPause\n", "s.txt:1: press: this run has no pointer"},
        {"key tap NoSuchKey\n", "s.txt:1: key: unknown key 'NoSuchKey'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_EQ(error, c.error);
    }

    AutomationDriver::Hooks hooks;
    // The text returned is the error; an empty one means the point was found.
    hooks.pressPoint = [](const std::string& path, kl::Vec2&) {
        return "no object '" + path + "'";
    };
    EXPECT_EQ(Run("frames 1\n\npress Nowhere\nframes 5\n", hooks), 2);
    EXPECT_EQ(error, "s.txt:3: press: no object 'Nowhere'");
}

TEST_F(AutomationDriverTest, PressIsAPointerDownInOneFrameAndUpInTheNext) {
    struct Seen {
        bool held;
        kl::Vec2 at;
    };
    std::vector<Seen> seen;
    AutomationDriver::Hooks hooks;
    hooks.pressPoint = [](const std::string&, kl::Vec2& p) {
        p = {120.0f, 80.0f};
        return std::string();
    };
    hooks.afterInput = [&](kl::Input& in) {
        seen.push_back({in.GetMouseButton(), in.MousePosition()});
    };
    ASSERT_EQ(Run("press BtnPause\n", hooks), 0) << error;
    // The hook is to run once a frame: entry 0 is the press, entry 1 the release.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].held);
    EXPECT_EQ(seen[0].at.x, 120.0f);
    EXPECT_EQ(seen[0].at.y, 80.0f);
    EXPECT_FALSE(seen[1].held);
}

TEST_F(AutomationDriverTest, ScreenshotGoesThroughTheHookAndReportsItsProblem) {
    std::vector<std::string> shots;
    AutomationDriver::Hooks hooks;
    hooks.screenshot = [&](const std::filesystem::path& file) {
        shots.push_back(file.string());
        return shots.size() == 1 ? std::string() : std::string("disk full");
    };
    EXPECT_EQ(Run("screenshot a.png\nscreenshot b.png\nframes 1\n", hooks), 2);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(error, "s.txt:2: screenshot: disk full");
}

}  // namespace
}  // namespace Brivo::Kickline::App
