#include <gtest/gtest.h>

#include <string>

#include "gameplay/PenaltyShootout.h"

namespace {

using Brivo::Kickline::Gameplay::PenaltyShootout;

// Kicks in the order taken, side 1 first: 'o' scored, 'x' missed. The tally must stop exactly
// when the shoot-out is over, with the right side through.
TEST(PenaltyShootoutTest, EndsAsSoonAsOneSideCannotBeCaughtAndThenInSuddenDeathPairs) {
    struct Case {
        const char* what;
        std::string kicks;
        std::size_t decidedAfter;  // kicks taken when it ends; 0: still going after all
        int winner;                // side index, -1 undecided
    };
    const Case cases[] = {
        {"three up with two to take", "oxoxox", 6, 0},
        {"three down with two to take", "xoxoxo", 6, 1},
        {"out of reach on the trailing side's own miss", "ooxoxox", 7, 1},
        {"one behind with one kick left is still alive", "ooooooox", 0, -1},
        {"the fifth pair decides", "ooooooooox", 10, 0},
        {"level after five: the sixth kick alone decides nothing", "oooooooooox", 0, -1},
        {"sudden death: a pair that differs", "ooooooooooox", 12, 0},
        {"sudden death: level pairs go on", "xxxxxxxxxxooxx", 0, -1},
        {"sudden death: the eighth pair", "ooooooooooooxxxo", 16, 1},
    };
    for (const Case& c : cases) {
        PenaltyShootout shootout;
        std::size_t decidedAfter = 0;
        for (std::size_t i = 0; i < c.kicks.size(); ++i) {
            EXPECT_EQ(shootout.NextSide(), i % 2) << c.what << ": the sides take turns";
            shootout.Record(c.kicks[i] == 'o');
            if (shootout.Decided() && decidedAfter == 0) decidedAfter = i + 1;
        }
        EXPECT_EQ(decidedAfter, c.decidedAfter) << c.what;
        EXPECT_EQ(shootout.Winner(), c.winner) << c.what;
    }
}

TEST(PenaltyShootoutTest, AKickAfterTheEndIsNotCounted) {
    PenaltyShootout shootout;
    for (char k : std::string("oxoxox"))
        shootout.Record(k == 'o');
    ASSERT_TRUE(shootout.Decided());
    shootout.Record(true);
    EXPECT_EQ(shootout.Kicks(1).size(), 3u);
    EXPECT_EQ(shootout.Goals(), (std::array<int, 2>{3, 0}));
}

}  // namespace
