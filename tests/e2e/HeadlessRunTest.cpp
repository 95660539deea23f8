/*
 * Starts kickline with chosen arguments in a fresh temporary folder and judges the run from
 * outside: by its exit code, by what reached each output stream and by which files exist
 * afterwards. Wrong options and broken scripts sit in a table that one parameterised test walks
 * through, and runs that need their own environment or files have tests of their own. The exit
 * code tells the outcomes apart: 2 for a refused start, 1 for an asset check that finds a damaged
 * picture, 0 for success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

using e2e::RunKickline;
using e2e::WriteFile;
using kl::test::TempDir;
namespace fs = std::filesystem;

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters and digits.
struct BadInvocation {
    const char* name;
    const char* args;
    const char* script;  // written as s.txt when not null
    // Looked for in standard error alone, as a plain substring.
    const char* mentions;
    bool usage;  // whether the usage follows: for a bad option, not for a bad script
};

class HeadlessRunRejects : public ::testing::TestWithParam<BadInvocation> {};

TEST_P(HeadlessRunRejects, WithExitCodeTwoAndAMessageNamingTheProblem) {
    const auto& c = GetParam();
    TempDir dir;
    // Written before the run starts, since the command line refers to it by name. MissingScript
    // leaves it null and names a file that does not exist.
    if (c.script) WriteFile(dir.Path(), "s.txt", c.script);
    // Made for every row, though only ScriptIsAFolder uses it.
    std::filesystem::create_directories(dir.Path() / "folder");
    // The data folder is already given here, so a row that adds one more --data-dir gives it
    // twice.
    const auto run = RunKickline(dir.Path(), std::string("--headless --data-dir data ") + c.args);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.standardError.find(c.mentions), std::string::npos) << run.output;
    // Compares two truths, so a usage text that appears after a bad script fails the test just as
    // a missing one does after a bad option.
    EXPECT_EQ(run.standardError.find("usage:") != std::string::npos, c.usage) << run.output;
    EXPECT_EQ(run.standardOutput, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadlessRunRejects,
    ::testing::Values(
        BadInvocation{"UnknownOption", "--frobnicate", nullptr, "--frobnicate", true},
        BadInvocation{"BadSeed", "--seed x7", nullptr, "x7", true},
        BadInvocation{"SeedGivenTwice", "--seed 1 --seed 2", nullptr, "--seed given twice", true},
        BadInvocation{"DataDirGivenTwice", "--data-dir other", nullptr, "--data-dir given twice",
                      true},
        BadInvocation{"SceneWithoutItsValue", "--scene --seconds 1", nullptr,
                      "kickline: --scene needs a value", true},
        BadInvocation{"EmptyAssets", "--assets ''", nullptr, "empty value for --assets", true},
        BadInvocation{"UnknownScene", "--scene Nowhere", nullptr, "Nowhere", false},
        BadInvocation{"UnknownScreen", "--scene MainMenu --screen Nowhere", nullptr, "Nowhere",
                      false},
        BadInvocation{"UnknownCommand", "--script s.txt", "wait 1\njump now\n",
                      "kickline: s.txt:2: unknown command 'jump'", false},
        BadInvocation{"BadWait", "--script s.txt", "wait soon\n", "s.txt:1", false},
        BadInvocation{"MissingScript", "--script none.txt", nullptr, "none.txt", false},
        BadInvocation{"ScriptIsAFolder", "--script folder", nullptr,
                      "kickline: cannot read script folder: it is a folder", false},
        BadInvocation{"UnknownKey", "--script s.txt", "key tap NoSuchKey\n",
                      "kickline: s.txt:1: key: unknown key 'NoSuchKey'", false},
        BadInvocation{"SecondsNotANumber", "--seconds nan", nullptr, "'nan' for --seconds", true},
        BadInvocation{"SecondsForever", "--seconds inf", nullptr, "'inf' for --seconds", true},
        BadInvocation{"SizeWithoutHeight", "--size 100x", nullptr, "'100x' for --size (WIDTHx",
                      true},
        BadInvocation{"SizeTooManyPixels", "--size 16384x16384", nullptr, "at most 8294400", true},
        BadInvocation{"SizeTooSmall", "--size 10x10", nullptr, "64 to 16384", true},
        BadInvocation{"WaitForever", "--script s.txt", "wait inf\n", "s.txt:1", false},
        BadInvocation{"WaitNotANumber", "--script s.txt", "frames 1\nwait nan\n", "s.txt:2", false},
        BadInvocation{"TouchIdPastInt", "--script s.txt", "touch down 99999999999 10 10\n",
                      "s.txt:1", false},
        BadInvocation{"CoordinatePastFloat", "--script s.txt", "mouse move 1e39 10\n", "1e39",
                      false},
        BadInvocation{"FramesPastTheLimit", "--script s.txt", "frames 99999999999999\n", "s.txt:1",
                      false},
        BadInvocation{"ByteOrderMarkThenABadLine", "--script s.txt",
                      "\xEF\xBB\xBF"
                      "frames 1\njump\n",
                      "kickline: s.txt:2: unknown command 'jump'", false},
        BadInvocation{"DumpNowhere", "--script s.txt", "frames 1\ndump no/such/dir/d.json\n",
                      "kickline: s.txt:2: dump: cannot write no/such/dir/d.json", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessRun, AnEmptyDataDirIsRefusedBeforeAProfileIsWritten) {
    TempDir dir;
    // Where the player's own profile would be looked for.
    const auto home = dir.Path() / "home";
    // The quotes pass an empty argument instead of none. Both variables lead into a home folder
    // that is never created here, XDG_DATA_HOME beneath HOME, so one look at that folder shows a
    // profile written under either.
    const auto run = RunKickline(
        dir.Path(), "--headless --data-dir '' --seconds 0",
        "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "share").string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.standardError.find("kickline: empty value for --data-dir"), std::string::npos)
        << run.output;
    EXPECT_FALSE(std::filesystem::exists(home)) << "nothing was saved anywhere";
}

TEST(WindowRun, WithNoDisplayAndNoDriverAskedForSaysSoAndExitsTwo) {
    TempDir dir;
    // A plain SSH login: no display, no driver named (an empty variable is none).
    const auto run = RunKickline(dir.Path(), "--data-dir data --scene MainMenu",
                                 "DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.standardError.find("kickline: no display found"), std::string::npos)
        << run.output;
    EXPECT_NE(run.standardError.find("--headless"), std::string::npos) << run.output;
    // The refusal must come before a window has shown anything.
    EXPECT_EQ(run.standardError.find("window: first picture"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data")) << "refused before the profile";
}

TEST(HeadlessRun, HelpAndVersionPrintToStandardOutputAndExitZero) {
    const std::pair<const char*, const char*> cases[] = {
        {"--help", "usage: kickline"},
        {"-h", "  --data-dir DIR"},
        {"--headless --help", "--check-assets"},
        {"--version", "Kickline "},
    };
    // Each case gets a new folder, so the emptiness check below speaks of that run alone.
    for (const auto& [args, mentions] : cases) {
        TempDir dir;
        const auto run = RunKickline(dir.Path(), args);
        EXPECT_EQ(run.exitCode, 0) << args << "\n" << run.output;
        EXPECT_NE(run.standardOutput.find(mentions), std::string::npos) << args << "\n"
                                                                        << run.output;
        EXPECT_EQ(run.standardError, "") << args;
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << args << " wrote nothing";
    }
}

TEST(HeadlessRun, AssetCheckPassesOnTheShippedAssets) {
    TempDir dir;
    const auto run = RunKickline(dir.Path(), "--check-assets");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A sprite cut inside a chunk header kept libpng reading that header again for ever, printing
// a warning each time and deaf to SIGTERM.
TEST(HeadlessRun, AssetCheckNamesACutPictureAndFails) {
    // Damages a copy, so the shipped assets stay whole for the other tests.
    TempDir dir;
    const fs::path assets = dir.Path() / "assets";
    fs::copy(KL_TEST_ASSETS_DIR, assets, fs::copy_options::recursive);
    const fs::path sprite = assets / "sprites" / "button_green.png";
    // Keeps offsets 0 to 856. The message expected below places a chunk header at byte 856, so
    // only the first of its 8 bytes is left. Both numbers depend on this picture's layout and must
    // change together if the sprite is replaced.
    fs::resize_file(sprite, 857);
    const auto run = RunKickline(dir.Path(), "--check-assets --assets '" + assets.string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(sprite.string() +
                              ": not a whole PNG (cut inside the chunk header at byte 856)"),
              std::string::npos)
        << run.output;
    // The cut has to be reported by the check's own message, with no libpng warning in either
    // stream.
    EXPECT_EQ(run.output.find("libpng"), std::string::npos) << run.output;
}

}  // namespace
