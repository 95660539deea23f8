/*
 * Checks that the ball never stays for long where nobody can play it. One group places it on the
 * goal roofs, in the corners and in the nets and waits for it to come back; another times the drop
 * from the kick-off point and the cases that must not cause it; the last plays whole computer
 * matches. Drops are recognised by their line in the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/PitchGeometry.h"
#include "gameplay/PlayFixture.h"
#include "platform/core/Object.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::Gameplay::PitchGeometry;

// Has to match the logged text exactly: with any difference DropLines stays at 0, and the checks
// that expect no drop would pass without testing anything.
constexpr char kDropLine[] = "Ball lay out of reach: dropped again from the kick-off point";

/// Height of the top of a goal's roof above x.
float RoofAt(float x) {
    // Runs from 0 at the roof's front edge, half a unit before the goal line, to 1 at the wall, so
    // the roof climbs from kCrossbar + 1 by kRoofRise. The absolute value serves both goals.
    const float along = (std::fabs(x) - (PitchGeometry::kGoalLine - 0.5f)) /
                        (PitchGeometry::kWall - (PitchGeometry::kGoalLine - 0.5f));
    return PitchGeometry::kCrossbar + 1.0f + along * PitchGeometry::kRoofRise;
}

/// Neither character steered: they stand at their kick-off spots, away from the goals.
class DeadBallTest : public PlayFixture {
protected:
    void SetUp() override {
        StartPlay(7, -1, -1);
        game->Engine().Ctx().log().SetKeepLines(true);
    }
    /// The ball at rest at `at`, free to move.
    void RestBallAt(kl::Vec3 at) {
        HoldBallAt(at);
        // Has to come after HoldBallAt, which leaves the ball held; a held ball is never dropped.
        BallBody().SetSimulated(true);
    }
    int DropLines() {
        const auto& lines = game->Engine().Ctx().log().Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), kDropLine));
    }
    bool InPlay() {
        const kl::Vec3 b = BallOf().GetObject().Position();
        // The 2.5 is the height of the ball's centre when it lies on the ground, so the whole ball
        // must be clear of the goal line.
        return std::fabs(b.x) < PitchGeometry::kGoalLine - 2.5f && b.y < PitchGeometry::kCrossbar;
    }
};

struct PlaceCase {
    const char* name;
    kl::Vec3 at;
    bool goal;  // the ball ends in a net: play restarts from the kick-off point
};

class BallPlaced : public DeadBallTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(BallPlaced, IsBackInPlayWithinThreeSeconds) {
    const auto& c = GetParam();
    RestBallAt(c.at);
    bool back = false;
    bool scored = false;
    for (int frame = 0; frame < static_cast<int>(3.0 / kStep) && !back; ++frame) {
        Frames(1);
        scored = scored || Control().m_GameState == GameControl::kStateGoal;
        // A ball in a net is not in play by position, so those cases wait for the goal state
        // instead.
        back = c.goal ? scored : InPlay();
    }
    EXPECT_TRUE(back) << "ball at " << BallOf().GetObject().Position().x << ", "
                      << BallOf().GetObject().Position().y;
}

// The 2.6 is slightly more than the ball's resting height of 2.5, so it starts just off the
// surface rather than inside it.
INSTANTIATE_TEST_SUITE_P(
    Places, BallPlaced,
    ::testing::Values(
        PlaceCase{"LeftRoofFront", {-58.0f, RoofAt(-58.0f) + 2.6f, 0.0f}, false},
        PlaceCase{"LeftRoofMiddle", {-62.0f, RoofAt(-62.0f) + 2.6f, 0.0f}, false},
        PlaceCase{"RightRoofFront", {58.0f, RoofAt(58.0f) + 2.6f, 0.0f}, false},
        PlaceCase{"RightRoofMiddle", {62.0f, RoofAt(62.0f) + 2.6f, 0.0f}, false},
        PlaceCase{"BehindLeftNet", {-65.4f, RoofAt(-65.4f) + 2.6f, 0.0f}, false},
        PlaceCase{"BehindRightNet", {65.4f, RoofAt(65.4f) + 2.6f, 0.0f}, false},
        PlaceCase{"TopLeftCorner", {-65.4f, PitchGeometry::kCeiling - 2.6f, 0.0f}, false},
        PlaceCase{"TopRightCorner", {65.4f, PitchGeometry::kCeiling - 2.6f, 0.0f}, false},
        PlaceCase{"LeftNetCorner", {-61.4f, 2.5f, 0.0f}, true},
        PlaceCase{"RightNetCorner", {61.4f, 2.5f, 0.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeadBallTest, StillOutOfReachForThreeSecondsIsDroppedFromTheKickOffPoint) {
    RestBallAt({0.0f, 2.5f, 0.0f});  // 42 from either idle character
    Seconds(2.9);
    EXPECT_EQ(DropLines(), 0);
    EXPECT_NEAR(BallOf().GetObject().Position().x, 0.0f, 0.5f);
    EXPECT_LT(BallOf().GetObject().Position().y, 3.0f);
    Seconds(0.2);
    EXPECT_EQ(DropLines(), 1);
    const kl::Vec3 at = BallOf().GetObject().Position();
    EXPECT_NEAR(at.x, PitchGeometry::kBallRestart.x, 1e-3);
    // The wider bound on y allows for up to 0.2 s of falling since the drop.
    EXPECT_NEAR(at.y, PitchGeometry::kBallRestart.y, 1.0f) << "just dropped";
}

TEST_F(DeadBallTest, BallWithinReachOrHeldOrPausedIsLeftAlone) {
    RestBallAt(Side(0).GetObject().Position() + kl::Vec3{8.0f, 2.5f, 0.0f});
    Seconds(4.0);
    EXPECT_EQ(DropLines(), 0) << "within reach";

    HoldBallAt({0.0f, 2.5f, 0.0f});
    Seconds(4.0);
    EXPECT_EQ(DropLines(), 0) << "held for a shot or a restart";

    RestBallAt({0.0f, 2.5f, 0.0f});
    Seconds(2.0);
    Control().PauseGame();
    Seconds(4.0);
    EXPECT_EQ(DropLines(), 0) << "the pause does not count";
    Control().ResumeGame();
    // 2 s before the pause and 1.1 s after it make 3.1 s, just past the limit. Counting the pause
    // would have dropped the ball during it.
    Seconds(1.1);
    EXPECT_EQ(DropLines(), 1);
}

class ComputerMatch : public MatchFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ComputerMatch, NeverLeavesTheBallStillOutOfReach) {
    StartMatch(GetParam(), 0, 0);
    game->Engine().Ctx().log().SetKeepLines(true);
    float longest = 0.0f;
    while (Control().m_GameState != GameControl::kStateOver) {
        Frames(1);
        // Sampled after every frame, so the longest wait of the whole match is kept, not just the
        // last one.
        longest = std::max(longest, Control().m_DeadBallTime);
    }
    EXPECT_LT(longest, GameControl::kDeadBallSeconds);
    EXPECT_FALSE(game->Engine().Ctx().log().Contains(kDropLine));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ComputerMatch, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
