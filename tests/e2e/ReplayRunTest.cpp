/*
 * Takes one recording through its life: a headless match writes it, a second run replays it, and a
 * third is given a copy with one bit changed. The frame count and hash logged by the first run are
 * what the second must print, so the steps depend on each other in this order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "TempDir.h"
#include "e2e/RunKickline.h"

namespace {

using e2e::RunKickline;
using kl::test::TempDir;
namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparing and altering; a file that cannot be opened reads
// as empty.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole game: a match played to its end is kept, its hash logged; --replay plays the file
// back to that hash without touching the profile, and refuses a damaged copy with exit 2.
TEST(ReplayRun, AMatchPlayedIsKeptAndPlaysBackToItsHash) {
    TempDir dir;
    const auto played = RunKickline(dir.Path(),
                                    "--headless --data-dir data --scene Scene1 "
                                    "--seconds 45");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    std::smatch m;
    // Group 1 is the frame count, group 2 the hash with its 0x and 16 lowercase digits.
    const std::regex logged("Match recorded: ([0-9]+) frames, state hash (0x[0-9a-f]{16})");
    ASSERT_TRUE(std::regex_search(played.standardError, m, logged)) << played.output;
    const std::string frames = m[1];
    const std::string hash = m[2];

    fs::path file;
    // One match was played, so the last entry seen is taken as its recording.
    for (const auto& e : fs::directory_iterator(dir / "data" / "recordings"))
        file = e.path();
    ASSERT_FALSE(file.empty());
    const std::string profile = Read(dir / "data" / "settings.json");

    const auto replayed =
        RunKickline(dir.Path(), "--headless --data-dir data --replay '" + file.string() + "'");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(replayed.standardOutput, "replay: " + file.string() + ": " + frames +
                                           " frames, state hash " + hash + " (as recorded)\n");
    EXPECT_EQ(Read(dir / "data" / "settings.json"), profile) << "a playback saves nothing";

    std::string bytes = Read(file);
    // Flips the lowest bit of the middle byte, for example 0x41 to 0x40, leaving the length
    // unchanged.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 1);
    const fs::path flipped = dir / "flipped.klrec";
    // The temporary stream closes at the end of this statement, so the copy is complete before the
    // next run reads it.
    std::ofstream(flipped, std::ios::binary) << bytes;
    const auto refused = RunKickline(dir.Path(), "--headless --replay flipped.klrec");
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.standardError.find(
                  "flipped.klrec: damaged match recording (its checksum does not match)"),
              std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.standardOutput, "");
}

}  // namespace
