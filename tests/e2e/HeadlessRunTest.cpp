#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/RunKickline.h"

namespace {

using e2e::RunKickline;
using e2e::TempDir;
using e2e::WriteFile;
namespace fs = std::filesystem;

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
        BadInvocation{"UnknownScreen", "--scene MainMenu --screen Nowhere", nullptr, "Nowhere"},
        BadInvocation{"UnknownCommand", "--script s.txt", "wait 1\njump now\n", "s.txt:2"},
        BadInvocation{"BadWait", "--script s.txt", "wait soon\n", "s.txt:1"},
        BadInvocation{"MissingScript", "--script none.txt", nullptr, "none.txt"},
        BadInvocation{"UnknownKey", "--script s.txt", "key tap NoSuchKey\n", "NoSuchKey"},
        BadInvocation{"SecondsNotANumber", "--seconds nan", nullptr, "'nan' for --seconds"},
        BadInvocation{"SecondsForever", "--seconds inf", nullptr, "'inf' for --seconds"},
        BadInvocation{"SizeWithoutHeight", "--size 100x", nullptr, "'100x' for --size (WIDTHx"},
        BadInvocation{"SizeTooManyPixels", "--size 16384x16384", nullptr, "at most 8294400"},
        BadInvocation{"SizeTooSmall", "--size 10x10", nullptr, "64 to 16384"},
        BadInvocation{"WaitForever", "--script s.txt", "wait inf\n", "s.txt:1"},
        BadInvocation{"WaitNotANumber", "--script s.txt", "frames 1\nwait nan\n", "s.txt:2"},
        BadInvocation{"TouchIdPastInt", "--script s.txt", "touch down 99999999999 10 10\n",
                      "s.txt:1"},
        BadInvocation{"CoordinatePastFloat", "--script s.txt", "mouse move 1e39 10\n", "1e39"},
        BadInvocation{"FramesPastTheLimit", "--script s.txt", "frames 99999999999999\n", "s.txt:1"},
        BadInvocation{"DumpNowhere", "--script s.txt", "frames 1\ndump no/such/dir/d.json\n",
                      "line 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRun, AssetCheckPassesOnTheShippedAssets) {
    TempDir dir;
    const auto run = RunKickline(dir.Path(), "--check-assets");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A sprite cut inside a chunk header kept libpng reading that header again for ever, printing
// a warning each time and deaf to SIGTERM.
TEST(HeadlessRun, AssetCheckNamesACutPictureAndFails) {
    TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(KL_TEST_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path sprite = assets / "sprites" / "button_green.png";
    fs::resize_file(sprite, 857);
    const auto run = RunKickline(dir.Path(), "--check-assets --assets '" + assets.string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(sprite.string() +
                              ": not a whole PNG (cut inside the chunk header at byte 856)"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("libpng"), std::string::npos) << run.output;
}

}  // namespace
