#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunKickline;
using e2e::WriteFile;
using kl::test::TempDir;

// The shipped clips are checked by the scripts sound_main_menu and sound_match; this needs an
// assets folder of its own.
TEST(HeadlessSound, AMissingSoundsFolderIsLogLinesNotACrash) {
    TempDir dir;
    fs::copy(KL_TEST_ASSETS_DIR, dir.Path() / "assets", fs::copy_options::recursive);
    fs::remove_all(dir.Path() / "assets" / "sounds");
    WriteFile(dir.Path(), "s.txt", "frames 30\ndump out.json\n");
    const auto run = RunKickline(
        dir.Path(),
        "--headless --scene Scene1 --seed 3 --data-dir data --assets assets --script s.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // No files, no effects: the kick-off whistle is a name the gallery does not hold; the
    // match's music is named by the scene, so its file is missed.
    EXPECT_NE(run.output.find("sound gallery has no sound Whistle"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("audio: missing sound file " +
                              (fs::path("assets") / "sounds" / "MatchAmbience.ogg").string()),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("runs silent"), std::string::npos) << "the mixer itself opened";
    std::ifstream dump(dir.Path() / "out.json");
    EXPECT_EQ(nlohmann::json::parse(dump)["volume"], 1.0);
}

}  // namespace
