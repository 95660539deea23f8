#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/RunKickline.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadJson;
using e2e::RunKickline;
using e2e::TempDir;
using e2e::WriteFile;

struct SoundRun {
    const char* name;
    const char* scene;
    bool withoutSounds;  // run on a copy of the assets whose sounds folder is gone
};

class HeadlessSound : public ::testing::TestWithParam<SoundRun> {};

TEST_P(HeadlessSound, MixesUnheardAndAMissingClipIsALogLineNotACrash) {
    TempDir dir;
    std::string args = std::string("--headless --scene ") + GetParam().scene +
                       " --seed 3 --data-dir data --script s.txt";
    if (GetParam().withoutSounds) {
        fs::copy(KL_TEST_ASSETS_DIR, dir.Path() / "assets", fs::copy_options::recursive);
        fs::remove_all(dir.Path() / "assets" / "sounds");
        args += " --assets assets";
    }
    WriteFile(dir.Path(), "s.txt", "frames 30\ndump out.json\n");
    const auto run = RunKickline(dir.Path(), args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("runs silent"), std::string::npos)
        << "headless runs open SDL's dummy driver: " << run.output;
    if (GetParam().withoutSounds)
        EXPECT_NE(run.output.find("audio: missing sound file " +
                                  (fs::path("assets") / "sounds" / "Click.ogg").string()),
                  std::string::npos)
            << run.output;
    else
        EXPECT_EQ(run.output.find("audio:"), std::string::npos) << run.output;
    EXPECT_EQ(ReadJson(dir.Path() / "out.json")["volume"], 1.0);
}

INSTANTIATE_TEST_SUITE_P(Runs, HeadlessSound,
                         ::testing::Values(SoundRun{"MainMenu", "MainMenu", false},
                                           SoundRun{"Match", "Scene1", false},
                                           SoundRun{"MatchWithoutSounds", "Scene1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
