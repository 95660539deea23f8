#include "profile/CareerRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Catalog = Brivo::Kickline::Catalog;

// One match of side 1 ('W' won, 'D' drawn, 'L' lost, 'P' won on penalties after 1-1), numbered
// by its day so the kept list can be told apart.
Catalog::CareerMatch Match(char result, int n, const std::string& team = "Iran") {
    Catalog::CareerMatch m;
    m.day = "2027-01-" + std::string(n < 10 ? "0" : "") + std::to_string(n % 100);
    m.teams = {team, "Qatar"};
    switch (result) {
        case 'W':
            m.score = {2, 1};
            break;
        case 'D':
            m.score = {1, 1};
            break;
        case 'L':
            m.score = {0, 3};
            break;
        case 'P':
            m.score = {1, 1};
            m.penalties = std::array<std::int32_t, 2>{4, 3};
            break;
    }
    return m;
}

struct FoldCase {
    const char* name;
    std::string results;  // in the order played
    Catalog::CareerTally totals;
    std::int32_t longest;
    std::int32_t current;
};

class CareerFolding : public ::testing::TestWithParam<FoldCase> {};

// Older matches leave the list but never the totals, and a run counts across the fold.
TEST_P(CareerFolding, TotalsAndRunsCountEveryMatchWhileTheLastTwentyStay) {
    const auto& c = GetParam();
    Catalog::CareerRecord record;
    for (std::size_t i = 0; i < c.results.size(); ++i)
        record.Add(Match(c.results[i], static_cast<int>(i + 1)));

    EXPECT_EQ(record.Totals(), c.totals);
    EXPECT_EQ(record.LongestRun(), c.longest);
    EXPECT_EQ(record.CurrentRun(), c.current);
    const std::size_t kept = std::min(c.results.size(), Catalog::CareerRecord::kKept);
    ASSERT_EQ(record.Recent().size(), kept);
    if (kept > 0) {
        // The newest is last, and the oldest kept is the one kKept before it.
        EXPECT_EQ(record.Recent().back(),
                  Match(c.results.back(), static_cast<int>(c.results.size())));
        const std::size_t first = c.results.size() - kept;
        EXPECT_EQ(record.Recent().front(), Match(c.results[first], static_cast<int>(first + 1)));
    }
    EXPECT_EQ(record.Teams().at("Iran"), c.totals) << "one team played every match";
}

INSTANTIATE_TEST_SUITE_P(
    Results, CareerFolding,
    ::testing::Values(
        FoldCase{"OneWin", "W", {1, 1, 0, 0, 2, 1}, 1, 1},
        FoldCase{"PenaltiesWinLevelGoals", "P", {1, 1, 0, 0, 1, 1}, 1, 1},
        FoldCase{"DrawBreaksTheRun", "WWDW", {4, 3, 1, 0, 7, 4}, 2, 1},
        FoldCase{"TwentyKeptAll", std::string(20, 'L'), {20, 0, 0, 20, 0, 60}, 0, 0},
        // The 21st folds the first (a win) into the totals.
        FoldCase{
            "TwentyFirstFoldsTheOldest", "W" + std::string(20, 'D'), {21, 1, 20, 0, 22, 21}, 1, 0},
        // A run of 5 starts before the fold and ends after it: it is counted whole.
        FoldCase{"RunAcrossTheFold",
                 std::string(17, 'L') + "WWWWW" + "L" + "WW",
                 {25, 7, 0, 18, 14, 61},
                 5,
                 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CareerRecord, TalliesEachTeamOfSideOneApart) {
    Catalog::CareerRecord record;
    record.Add(Match('W', 1, "Iran"));
    record.Add(Match('L', 2, "Spain"));
    record.Add(Match('W', 3, "Iran"));
    EXPECT_EQ(record.Teams().at("Iran"), (Catalog::CareerTally{2, 2, 0, 0, 4, 2}));
    EXPECT_EQ(record.Teams().at("Spain"), (Catalog::CareerTally{1, 0, 0, 1, 0, 3}));
    EXPECT_EQ(record.Teams().count("Qatar"), 0u) << "the opponent is not the player's team";
}

}  // namespace
