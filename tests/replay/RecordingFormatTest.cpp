/*
 * Checks the path of a recording from memory to bytes, to a file and back, and that whatever
 * cannot be played is refused with a RecordingError that says why. Fixture builds one valid
 * recording, and nearly all tests start from it: they write it, damage the bytes or the fields,
 * and read the result. Refusals are tested at three points: the reader for bytes, MatchReplayer
 * for a set-up the game lacks, and RunReplay for the exit code. The last tests cover the one-byte
 * command code and the shelf that keeps a limited number of files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/KicklineGame.h"
#include "app/MatchReplayer.h"
#include "gameplay/MatchCommands.h"
#include "gameplay/MatchRules.h"
#include "gameplay/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "replay/MatchRecording.h"
#include "replay/RecordingError.h"
#include "replay/RecordingReader.h"
#include "replay/RecordingShelf.h"
#include "replay/RecordingWriter.h"

namespace {

using Brivo::Kickline::Gameplay::MatchCommands;
using Brivo::Kickline::Gameplay::MatchRules;
using Brivo::Kickline::Gameplay::Player;
using Brivo::Kickline::Replay::MatchRecording;
using Brivo::Kickline::Replay::RecordingError;
using Brivo::Kickline::Replay::RecordingReader;
using Brivo::Kickline::Replay::RecordingShelf;
using Brivo::Kickline::Replay::RecordingWriter;

/// A short recording with what the format must carry: a set-up off the defaults, a clock and
/// generator moved on, runs of equal frames, a change of step, commands, events on both sides
/// of a frame.
MatchRecording Fixture() {
    MatchRecording r;
    r.rules = MatchRules::kVersion;
    r.scene = "Scene2";
    r.sides[0] = {3, 1, 1, 2};
    r.sides[1] = {7, 0, 0, 1};
    r.ball = 1;
    r.field = 1;
    r.level = 2;
    r.matchType = 3;
    r.knockOut = true;
    r.matchLength = 40.0f;
    // Needs a full double: as a float it would come back as about 12.345679 and the comparison of
    // the whole recording would fail.
    r.time.time = 12.345678901;
    r.time.unscaledTime = 13.5;
    r.time.deltaTime = 1.0 / 60.0;
    r.time.unscaledDeltaTime = 1.0 / 60.0;
    r.time.fixedTime = 12.34;
    r.time.fixedBacklog = 0.005678;
    r.time.frameCount = 812;
    r.random = {4242u, 99u};
    // Belongs to no played match. The reader hands the hash on without playing anything, so the
    // shelf test can use this field to number its recordings.
    r.hash = 0x0123456789abcdefull;
    using Frame = MatchCommands::Frame;
    // The changes below split these 200 equal frames into nine runs: 0-19, 20, 21-49, 50, 51-79,
    // 80, 81-99, 100-139 and 140-199.
    for (int i = 0; i < 200; ++i)
        r.frames.push_back(Frame{1.0 / 60.0, {0, 0}, 0, 0});
    // Side 2 gets its command as a raw byte. It has to be a code MatchCommands::Valid accepts, or
    // the reader would refuse the fixture itself.
    r.frames[20].sides = {MatchCommands::Encode({{1.0f, 0.0f}, true, true, 0, false}), 9};
    r.frames[50].before = MatchCommands::kPause;
    r.frames[80].after = MatchCommands::kResume;
    for (int i = 100; i < 140; ++i) {
        r.frames[static_cast<std::size_t>(i)].step = 0.0173;
        r.frames[static_cast<std::size_t>(i)].sides[0] = 1;
    }
    return r;
}

std::string FixtureBytes() {
    return RecordingWriter::Write(Fixture());
}

TEST(RecordingFormat, WhatIsWrittenReadsBackTheSame) {
    const MatchRecording r = Fixture();
    const std::string bytes = RecordingWriter::Write(r);
    EXPECT_TRUE(RecordingReader::Read(bytes, "m.klrec", MatchRules::kVersion) == r);
    // 200 frames in a handful of runs: equal frames are not written one by one.
    EXPECT_LT(bytes.size(), 300u);
}

/// What a damaged or foreign file does: its bytes changed, and the words the refusal has.
struct Refusal {
    const char* name;
    // Gets the valid fixture's bytes and may ignore them to return others.
    std::function<std::string(std::string)> change;
    // Each of these must occur somewhere in the message, in any order.
    std::vector<std::string> says;
};

// Changes exactly one bit, so the length stays the same. `at` must lie inside `b`, which is a
// copy; the caller's bytes are untouched.
std::string Flip(std::string b, std::size_t at) {
    b[at] = static_cast<char>(b[at] ^ 0x10);
    return b;
}

// GoogleTest finds this by the argument's type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class RefusedRecording : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedRecording, IsNamedAndNeverPlayed) {
    const Refusal& c = GetParam();
    const std::string bytes = c.change(FixtureBytes());
    try {
        RecordingReader::Read(bytes, "/data/recordings/m.klrec", MatchRules::kVersion);
        // FAIL records the failure and returns, so it does not land in the catch below. An
        // exception of another type is not caught here and fails the test too.
        FAIL() << "read without a complaint";
    } catch (const RecordingError& e) {
        const std::string what = e.what();
        // rfind from position 0 can match only at the very start, so this asks whether the message
        // begins with the file's name.
        EXPECT_EQ(what.rfind("/data/recordings/m.klrec: ", 0), 0u) << what;
        for (const auto& word : c.says)
            EXPECT_NE(what.find(word), std::string::npos) << what;
    }
}

// Goes through the writer, so the checksum fits and the version is the one thing left to refuse.
std::string WithRules(std::uint32_t rules) {
    MatchRecording r = Fixture();
    r.rules = rules;
    return RecordingWriter::Write(r);
}

// The expected words also fix the order of the reader's checks. A cut file must be called cut
// short, not a bad checksum, and OtherFormat changes byte 4 without renewing the checksum, so the
// format has to be looked at first. The last lambda names the tests; GoogleTest wants those names
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedRecording,
    ::testing::Values(
        Refusal{"Empty", [](std::string) { return std::string(); }, {"not a match recording"}},
        Refusal{"NotOne",
                [](std::string) { return std::string("{\"Coin\": 5}"); },
                {"not a match recording"}},
        Refusal{"CutInTheHeader", [](std::string b) { return b.substr(0, 8); }, {"cut short"}},
        Refusal{"CutInTheFrames",
                [](std::string b) { return b.substr(0, b.size() / 2); },
                {"cut short"}},
        Refusal{
            "LastByteCut", [](std::string b) { return b.substr(0, b.size() - 1); }, {"cut short"}},
        Refusal{"BytesAppended", [](std::string b) { return b + "xx"; }, {"past its end"}},
        Refusal{"FlippedInTheSetUp", [](std::string b) { return Flip(b, 20); }, {"checksum"}},
        Refusal{"FlippedInTheFrames",
                [](std::string b) { return Flip(b, b.size() - 12); },
                {"checksum"}},
        Refusal{"FlippedInTheChecksum",
                [](std::string b) { return Flip(b, b.size() - 1); },
                {"checksum"}},
        Refusal{"NewerRules",
                [](std::string) { return WithRules(MatchRules::kVersion + 1); },
                {"match rules version " + std::to_string(MatchRules::kVersion + 1),
                 "this game plays version " + std::to_string(MatchRules::kVersion)}},
        Refusal{"OlderRules",
                [](std::string) { return WithRules(MatchRules::kVersion - 1); },
                {"match rules version " + std::to_string(MatchRules::kVersion - 1),
                 "this game plays version " + std::to_string(MatchRules::kVersion)}},
        Refusal{"OtherFormat",
                [](std::string b) { return b.replace(4, 1, 1, '\x07'); },
                {"format 7", "this game reads format 1"}},
        // Whole and checksummed, yet nothing the game writes: not to be played into the match.
        Refusal{"StepOutOfRange",
                [](std::string) {
                    MatchRecording r = Fixture();
                    // NaN compares false with any bound, so a check that asks only "too small or
                    // too large" would let it through.
                    r.frames[3].step = std::numeric_limits<double>::quiet_NaN();
                    return RecordingWriter::Write(r);
                },
                {"damaged", "step"}},
        Refusal{"GeneratorFarOn",
                [](std::string) {
                    MatchRecording r = Fixture();
                    // All bits set gives 2^64 - 1 draws, a count that must be refused on reading,
                    // before anything tries to bring a generator that far.
                    r.random.draws = ~std::uint64_t{0};
                    return RecordingWriter::Write(r);
                },
                {"damaged", "generator"}},
        Refusal{"UnknownCommand",
                [](std::string) {
                    MatchRecording r = Fixture();
                    // Put straight into the frame, past MatchCommands::Encode, and written with a
                    // fitting checksum, so only a check of the code itself can catch it.
                    r.frames[3].sides[1] = 0xff;
                    return RecordingWriter::Write(r);
                },
                {"damaged", "command"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordingFormat, EveryCutAndEveryFlippedBitIsRefused) {
    const std::string bytes = FixtureBytes();
    // Stops one byte short of the full length, since the whole file is valid.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(RecordingReader::Read(bytes.substr(0, n), "m", MatchRules::kVersion),
                     RecordingError)
            << "cut to " << n << " bytes";
    for (std::size_t at = 0; at < bytes.size(); ++at)
        for (int bit = 0; bit < 8; ++bit) {
            // A fresh copy for each bit, so that exactly one differs from the valid file. With
            // under 300 bytes this makes fewer than 2400 reads.
            std::string b = bytes;
            b[at] = static_cast<char>(b[at] ^ (1 << bit));
            EXPECT_THROW(RecordingReader::Read(b, "m", MatchRules::kVersion), RecordingError)
                << "byte " << at << " bit " << bit;
        }
}

TEST(RecordingFormat, TheReplayCommandRefusesABadFileWithExitTwo) {
    kl::test::TempDir dir;
    const auto file = dir / "cut.klrec";
    {
        const std::string bytes = FixtureBytes();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete on disk before it is replayed. Binary mode keeps newline bytes from being
        // translated on Windows.
        std::ofstream(file, std::ios::binary) << bytes.substr(0, bytes.size() - 3);
    }
    Brivo::Kickline::App::KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    Brivo::Kickline::App::KicklineGame game(kl::Services::ForTests(1), options);
    // A file that is cut and one that does not exist end the same way: exit code 2, the path in
    // the error text and nothing on the normal output.
    for (const auto& path : {file, dir / "missing.klrec"}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(Brivo::Kickline::App::RunReplay(game, path.string(), out, err), 2);
        EXPECT_NE(err.str().find(path.string() + ": "), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

// These recordings are well formed, and RecordingReader::Read is given no game data to compare
// them with. The refusal has to come from MatchReplayer's constructor, which has the game; the
// recording is therefore passed directly, without being written first.
TEST(RecordingFormat, ASetUpTheGameDoesNotHaveIsRefused) {
    Brivo::Kickline::App::KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    Brivo::Kickline::App::KicklineGame game(kl::Services::ForTests(1), options);
    struct Case {
        const char* name;
        std::function<void(MatchRecording&)> change;
        const char* says;
    };
    for (const Case& c :
         std::vector<Case>{{"scene", [](auto& r) { r.scene = "MainMenu"; }, "scene"},
                           {"team", [](auto& r) { r.sides[1].team = 9999; }, "team"},
                           {"ball", [](auto& r) { r.ball = -1; }, "ball"},
                           {"pitch", [](auto& r) { r.field = 50; }, "pitch"}}) {
        // A new fixture for each case leaves one wrong value at a time.
        MatchRecording r = Fixture();
        c.change(r);
        try {
            Brivo::Kickline::App::MatchReplayer replayer(game, r, "m.klrec");
            ADD_FAILURE() << c.name << ": set up without a complaint";
        } catch (const RecordingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(MatchCommandsCode, APersonsCommandsSurviveTheirByte) {
    // The fields are input, jump, shoot, shotType and faceAttack, in that order.
    const std::vector<Player::Decision> decisions{
        {},
        {{-1.0f, 0.0f}, false, false, -1, false},
        {{1.0f, 0.0f}, true, false, -1, false},
        {{0.0f, 0.0f}, false, true, 0, false},
        {{-1.0f, 0.0f}, true, true, 1, false},
        {{1.0f, 0.0f}, false, true, -1, true},
    };
    for (const auto& d : decisions) {
        const std::uint8_t code = MatchCommands::Encode(d);
        EXPECT_TRUE(MatchCommands::Valid(code));
        const Player::Decision back = MatchCommands::Decode(code);
        EXPECT_EQ(back.input.x, d.input.x);
        // The byte carries the way left or right but no height, so y comes back as 0.
        EXPECT_EQ(back.input.y, 0.0f);
        EXPECT_EQ(back.jump, d.jump);
        EXPECT_EQ(back.shoot, d.shoot);
        EXPECT_EQ(back.shotType, d.shotType);
        EXPECT_EQ(back.faceAttack, d.faceAttack);
    }
    for (const std::uint8_t bad : {std::uint8_t{3}, std::uint8_t{0x30}, std::uint8_t{0x80}})
        EXPECT_FALSE(MatchCommands::Valid(bad)) << int{bad};
}

TEST(RecordingShelfTest, KeepsTheLastTwentyWhole) {
    kl::test::TempDir dir;
    RecordingShelf shelf(dir / "recordings", nullptr);
    std::vector<std::filesystem::path> kept;
    for (int i = 0; i < 23; ++i) {
        MatchRecording r = Fixture();
        // The hash serves as a serial number: after 23 recordings the first three are gone, so
        // list[0] must hold 3 and list[19] must hold 22.
        r.hash = static_cast<std::uint64_t>(i);
        kept.push_back(shelf.Keep(r));
        // Keep returns the path of the new file, or an empty one when it could not keep it.
        ASSERT_FALSE(kept.back().empty());
    }
    const auto list = shelf.List();
    ASSERT_EQ(list.size(), RecordingShelf::kKept);
    EXPECT_EQ(list.front(), kept[3]) << "the oldest three went";
    EXPECT_EQ(list.back(), kept.back());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(RecordingReader::ReadFile(list[i], MatchRules::kVersion).hash, i + 3);
    // Counts what is really in the folder, since List might pass over files that are not
    // recordings.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "recordings"))
        ++files;
    EXPECT_EQ(files, RecordingShelf::kKept) << "no temporary file left behind";
}

TEST(RecordingShelfTest, AFolderThatCannotBeWrittenKeepsNothingAndSaysSo) {
    kl::test::TempDir dir;
    // A plain file in the folder's place blocks writing even for a user whom permission bits would
    // not stop.
    std::ofstream(dir / "recordings") << "a file where the folder should be";
    std::vector<std::string> lines;
    // The sink writes into `lines` by reference and the shelf is given a pointer to the log, so
    // they are declared in this order and destroyed in reverse.
    kl::Log log([&lines](std::string_view line) { lines.emplace_back(line); });
    RecordingShelf shelf(dir / "recordings", &log);
    EXPECT_TRUE(shelf.Keep(Fixture()).empty());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Match recording not kept: "), std::string::npos) << lines.back();
}

}  // namespace
