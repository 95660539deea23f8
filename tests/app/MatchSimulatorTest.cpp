/*
 * Runs simulated matches and reads back their report, one JSON object on each line: first the
 * matches, then one summary. One test calls RunSimulation inside the process and adds up the match
 * lines itself, so the summary is held against independent totals. The other starts the program
 * and checks that its output holds nothing but those lines.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "app/KicklineGame.h"
#include "app/MatchSimulator.h"
#include "e2e/RunKickline.h"
#include "platform/core/Context.h"

namespace {

using Brivo::Kickline::App::KicklineGame;
using Brivo::Kickline::App::RunSimulation;

/// Computer against computer over a dozen seeded matches: the lines, their consistency and
/// that real play produces goals for both sides and kick-offs both ways.
TEST(MatchSimulator, PlaysWholeMatchesAndReportsWhatHappened) {
    KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    KicklineGame game(kl::Services::ForTests(2024), options);
    std::ostringstream out;
    constexpr int kMatches = 12;
    ASSERT_EQ(RunSimulation(game, kMatches, out), 0);
    // The options above leave the match settings alone, so the 0 for both sides, computer control,
    // must hold without being asked for.
    EXPECT_EQ(game.MatchOptions().side1Control, 0);
    EXPECT_EQ(game.MatchOptions().side2Control, 0);

    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    // Twelve matches and the summary make 13 lines, and the loop below indexes the first twelve
    // without further checks.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kMatches + 1));

    int goals[2] = {0, 0};
    int wins[2] = {0, 0};
    int draws = 0;
    int right = 0;
    int left = 0;
    for (int i = 0; i < kMatches; ++i) {
        const auto& m = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(m["match"], i);
        const int a = m["score"][0];
        const int b = m["score"][1];
        ASSERT_EQ(m["goals"].size(), static_cast<std::size_t>(a + b));
        int bySide[2] = {0, 0};
        // Starts again at zero for each match, since goal times must not run backwards within one
        // match but do start afresh in the next.
        double last = 0.0;
        for (const auto& g : m["goals"]) {
            const int side = g["side"];
            // This has to stop the test, because side - 1 is used as an index into an array of two
            // on the next line.
            ASSERT_TRUE(side == 1 || side == 2);
            ++bySide[side - 1];
            EXPECT_GE(g["time"].get<double>(), last);
            EXPECT_LE(g["time"].get<double>(), 40.0);
            last = g["time"];
        }
        EXPECT_EQ(bySide[0], a);
        EXPECT_EQ(bySide[1], b);
        // The clock stands during a goal sequence, so every goal gets its kick-off.
        ASSERT_EQ(m["kickoffs"].size(), static_cast<std::size_t>(a + b));
        // A direction other than 1 or -1 adds nothing to either count, so the total of kick-offs
        // then falls short of the goals and the comparison after the loop fails.
        for (const int k : m["kickoffs"])
            (k == 1 ? right : left) += (k == 1 || k == -1) ? 1 : 0;
        EXPECT_GT(m["shots"]["side1"][0].get<int>() + m["shots"]["side1"][1].get<int>(), 0);
        EXPECT_GT(m["shots"]["side2"][0].get<int>() + m["shots"]["side2"][1].get<int>(), 0);
        goals[0] += a;
        goals[1] += b;
        (a > b ? wins[0] : b > a ? wins[1] : draws) += 1;
    }
    EXPECT_GT(goals[0], 0) << "side 1 scores in real play";
    EXPECT_GT(goals[1], 0) << "side 2 scores in real play";
    const int kickoffs = right + left;
    EXPECT_EQ(kickoffs, goals[0] + goals[1]);
    // Integer division rounds down: with 30 kick-offs the bound is 7, so each direction needs at
    // least 8.
    EXPECT_GT(right, kickoffs / 4);
    EXPECT_GT(left, kickoffs / 4);

    const auto& s = lines.back()["summary"];
    EXPECT_EQ(s["matches"], kMatches);
    EXPECT_EQ(s["side1Wins"], wins[0]);
    EXPECT_EQ(s["side2Wins"], wins[1]);
    EXPECT_EQ(s["draws"], draws);
    EXPECT_EQ(s["goals"], goals[0] + goals[1]);
    EXPECT_EQ(s["kickoffsRight"], right);
    EXPECT_EQ(s["kickoffsLeft"], left);
}

TEST(MatchSimulator, CommandLinePrintsOnlyTheMatchLines) {
    kl::test::TempDir dir;
    const auto run = e2e::RunKickline(dir.Path(), "--simulate 2 --seed 3 --data-dir data");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::istringstream in(run.output);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        // With exceptions turned off a bad line gives a discarded value, which lets the next check
        // print the offending text.
        const auto j = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << "not a match line: " << line;
        EXPECT_TRUE(j.contains(lines < 2 ? "match" : "summary")) << line;
    }
    EXPECT_EQ(lines, 3);
}

}  // namespace
