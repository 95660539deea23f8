/*
 * Tables of plain values check two static functions of Player without starting a game.
 * ComputerRules turns the places of character and ball, the attack direction and the shooting flag
 * into a run direction and the jump, shoot and face commands. StrikeVelocity turns the ball's
 * place, the attack direction and the shot type into a launch velocity. Each row becomes a test of
 * its own, and most rows sit on or next to a limit, so moving a limit or swapping < for <= fails a
 * named case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/Player.h"

namespace {

using Brivo::Kickline::Gameplay::Player;

// One situation and the decision expected for it. Rows fill the fields by position and the last
// three are all bool, so reordering them still compiles but changes what each row means.
struct RuleCase {
    const char* name;
    kl::Vec2 self;
    kl::Vec2 ball;
    int attackDir;
    bool isShooting;
    float input;
    bool jump;
    bool shoot;
    bool faceAttack;
};

// Only carries the row. It shares its name with the function under test, which is why the call
// below has to be qualified with Player.
class ComputerRules : public ::testing::TestWithParam<RuleCase> {};

// Height is taken relative to the character: a ball at 25 seen from 10 is 15 up and asks for a
// shot, while seen from 0 it is 25 up, over the limit of 20, and asks for a jump.
TEST_P(ComputerRules, DecideFromTheBallAndTheHalves) {
    const auto& c = GetParam();
    const auto d = Player::ComputerRules(c.self, c.ball, c.attackDir, c.isShooting);
    EXPECT_EQ(d.input.x, c.input);
    EXPECT_EQ(d.input.y, 0.0f);
    EXPECT_EQ(d.jump, c.jump);
    EXPECT_EQ(d.shoot, c.shoot);
    EXPECT_EQ(d.faceAttack, c.faceAttack);
}

// Side 1 attacks +1 and is at home at -40; side 2 attacks -1 and is at home at +40.
INSTANTIATE_TEST_SUITE_P(
    Table, ComputerRules,
    ::testing::Values(
        RuleCase{"OwnHalfRunsAtTheBall", {-42, 0}, {-20, 2}, 1, false, 1, false, false, false},
        RuleCase{"OwnHalfRunsBackToTheBall", {-20, 0}, {-42, 2}, 1, false, -1, false, false, false},
        RuleCase{
            "BallJustOverTenAwayRuns", {-20, 0}, {-9.99f, 2}, 1, false, 1, false, false, false},
        RuleCase{
            "BallExactlyTenAwayRequestsAShot", {-20, 0}, {-10, 2}, 1, false, 0, false, true, false},
        RuleCase{"Ball25AboveJumps", {-20, 0}, {-15, 25}, 1, false, 0, true, false, false},
        RuleCase{"Ball15AboveRequestsAShot", {-20, 0}, {-15, 15}, 1, false, 0, false, true, false},
        RuleCase{"BallExactly20AboveRequestsAShot",
                 {-20, 0},
                 {-15, 20},
                 1,
                 false,
                 0,
                 false,
                 true,
                 false},
        RuleCase{
            "HeightCountsFromTheCharacter", {-20, 10}, {-15, 25}, 1, false, 0, false, true, false},
        RuleCase{"NoSecondShotWhileShooting", {-20, 0}, {-15, 2}, 1, true, 0, false, false, false},
        RuleCase{"AttackedHalfRunsHome", {10, 0}, {30, 2}, 1, false, -1, false, false, false},
        RuleCase{
            "AttackedHalfAtHomeFacesTheAttack", {-35, 0}, {30, 2}, 1, false, 0, false, false, true},
        RuleCase{
            "HomeExactlyTenAwayCountsAsHome", {-30, 0}, {30, 2}, 1, false, 0, false, false, true},
        RuleCase{"BallAtCentreIsSide1sAttackedHalf",
                 {-10, 0},
                 {0, 2},
                 1,
                 false,
                 -1,
                 false,
                 false,
                 false},
        RuleCase{"BallAtCentreIsSide2sOwnHalf", {10, 0}, {0, 2}, -1, false, 0, false, true, false},
        RuleCase{
            "Side2RunsAtTheBallInItsHalf", {40, 0}, {20, 2}, -1, false, -1, false, false, false},
        RuleCase{"Side2RunsHome", {0, 0}, {-30, 2}, -1, false, 1, false, false, false},
        RuleCase{"Side2AtHomeFacesTheAttack", {45, 0}, {-30, 2}, -1, false, 0, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A strike and its expected result. liftDegrees is the turn away from the straight line to the
// goal, not the angle above the ground.
struct StrikeCase {
    const char* name;
    kl::Vec2 ball;
    int attackDir;
    int shotType;
    float liftDegrees;
    float speed;
};

class StrikeGeometry : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(StrikeGeometry, TurnsTheLineToTheGoalUpwardsAtTheTablesSpeed) {
    const auto& c = GetParam();
    const kl::Vec2 v = Player::StrikeVelocity(c.ball, c.attackDir, c.shotType);
    // The goal point is 57 along the attack direction at ground height. From {-20, 2} attacking +1
    // the line is {77, -2}, so it falls slightly.
    const kl::Vec2 line = kl::Vec2{57.0f * static_cast<float>(c.attackDir), 0.0f} - c.ball;
    EXPECT_NEAR(v.Length(), c.speed, 1e-3);
    // Angle from the straight line to the shot, counter-clockwise.
    const float turn =
        std::atan2(line.x * v.y - line.y * v.x, line.x * v.x + line.y * v.y) * 180.0f / 3.14159265f;
    // Lifting a shot that flies left is a clockwise turn, so the expected sign follows attackDir:
    // 10 degrees of lift at -1 is -10.
    EXPECT_NEAR(turn, static_cast<float>(c.attackDir) * c.liftDegrees, 1e-3);
    // Vertical speed of the same shot without the turn. For {-20, 2} at 120 it is about -3.1, and
    // the 10 degree lift makes it about 17.8.
    const float straightRise = line.y / line.Length() * c.speed;
    // Rows without lift are left out because their vertical speed equals the straight one, and a
    // strict comparison would fail.
    if (c.liftDegrees > 0.0f) {
        EXPECT_GT(v.y, straightRise) << "the turn lifts the shot";
    }
    EXPECT_GT(v.x * static_cast<float>(c.attackDir), 0.0f) << "towards the attacked goal";
}

// The ball's half picks both lift and speed, and other shot types go straight at 100. From {-10,
// 30} the line falls by about 24 degrees, so the 50 degree turn leaves about 26 upwards.
INSTANTIATE_TEST_SUITE_P(
    Table, StrikeGeometry,
    ::testing::Values(StrikeCase{"LowFromOwnHalf", {-20, 2}, 1, 0, 10, 120},
                      StrikeCase{"LowFromAttackedHalf", {20, 2}, 1, 0, 5, 100},
                      StrikeCase{"HighFromOwnHalf", {-20, 2}, 1, 1, 50, 70},
                      StrikeCase{"HighFromAttackedHalf", {20, 2}, 1, 1, 30, 50},
                      StrikeCase{"LeftwardsLowFromOwnHalf", {20, 2}, -1, 0, 10, 120},
                      StrikeCase{"LeftwardsHighFromAttackedHalf", {-20, 2}, -1, 1, 30, 50},
                      StrikeCase{"CentreIsSide1sAttackedHalf", {0, 2}, 1, 0, 5, 100},
                      StrikeCase{"CentreIsSide2sOwnHalf", {0, 2}, -1, 0, 10, 120},
                      StrikeCase{"HighUpStillAimsAtTheGoal", {-10, 30}, 1, 1, 50, 70},
                      StrikeCase{"OtherTypeGoesStraight", {-20, 2}, 1, 2, 0, 100},
                      StrikeCase{"NegativeTypeGoesStraight", {30, 8}, -1, -1, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
