#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/ComputerOpponent.h"
#include "gameplay/PlayFixture.h"
#include "platform/core/Scene.h"
#include "profile/DataStorage.h"

namespace {

using Brivo::Kickline::Gameplay::ComputerOpponent;

class ComputerLevels : public PlayFixture {};

// The level and who plays side 2 come from the profile when the match is played from the menus.
TEST_F(ComputerLevels, TheMatchTakesTheLevelAndTheSecondPlayerFromTheProfile) {
    struct Case {
        int level;
        int team2Control;
        bool fromProfile;
        int side2ControlType;
    };
    const Case cases[] = {{2, 1, true, 1}, {1, 0, true, 0}, {2, 1, false, 0}};
    for (const Case& c : cases) {
        StartPlay(7, 1, 0);
        game->Profile().DifficultyLevel = c.level;
        game->Profile().Team2Control = c.team2Control;
        game->MatchOptions().side2FromProfile = c.fromProfile;
        game->Start("Scene1");
        Frames(1);
        EXPECT_EQ(Side(0).m_Difficulty, c.level);
        EXPECT_EQ(Side(1).m_Difficulty, c.level);
        EXPECT_EQ(Side(1).m_ControlType, c.side2ControlType)
            << "level " << c.level << (c.fromProfile ? " from the profile" : " from the options");
    }
}

// An easy computer's strike leaves turned by the error it drew; a normal one's exactly on line.
TEST_F(ComputerLevels, EasyStrikesOffLineNormalOnIt) {
    for (const int level : {0, 1}) {
        StartPlay(11, 0, -1);
        Player& p = Side(0);
        p.m_Difficulty = level;
        Seconds(0.5);
        PlaceStill(p, {-20.0f, 0.0f, 0.0f});
        HoldBallAt({-16.0f, 4.0f, 0.0f});
        // The easy computer needs a moment to see where the ball now is.
        for (int f = 0; f < 60 && !p.m_IsShooting; ++f)
            Frames(1);
        ASSERT_TRUE(p.m_IsShooting) << "level " << level;
        if (level == 0) {
            EXPECT_EQ(p.m_AimError, 0.0f);
        } else {
            EXPECT_NE(p.m_AimError, 0.0f);
            EXPECT_LE(std::fabs(p.m_AimError), ComputerOpponent::kAimErrorDegrees);
            p.m_AimError = 8.0f;  // a clear turn to measure, whatever this seed drew
        }
        const float error = p.m_AimError;
        // Five frames to the foot, then 0.1 s: the strike lets the ball go.
        Frames(1);
        for (int f = 0; f < 30 && !BallBody().Simulated(); ++f)
            Frames(1);
        ASSERT_TRUE(BallBody().Simulated());
        const kl::Vec2 v = BallBody().Velocity();
        const kl::Vec3 foot = p.GetObject().Position() + kl::Vec3{5.0f, 2.0f, 0.0f};
        const kl::Vec2 onLine = Player::StrikeVelocity({foot.x, foot.y}, 1, p.m_ShotType);
        const float turned = std::atan2(v.y, v.x) - std::atan2(onLine.y, onLine.x);
        EXPECT_NEAR(turned * 180.0f / 3.14159265f, error, 1.0f) << "level " << level;
    }
}

// An idle person and a ball that comes to rest beside them, in the person's reach so it is
// never dropped again: the computer waits at home for two seconds, then runs the length of the
// pitch and shoots, at every level.
TEST_F(ComputerLevels, TheComputerFetchesABallLeftLyingInThePersonsHalf) {
    for (const int level : {0, 1, 2}) {
        StartPlay(7, 1, 0);
        Player& computer = Side(1);
        computer.m_Difficulty = level;
        Seconds(0.5);
        HoldBallAt({-34.0f, 2.5f, 0.0f});
        BallBody().SetSimulated(true);
        Seconds(1.5);
        EXPECT_GT(computer.GetObject().Position().x, 30.0f)
            << "level " << level << ": still at home while the ball has lain a moment";
        // From home to the ball takes the computer about two and a half seconds.
        double shotAt = -1.0;
        for (int f = 0; f < static_cast<int>(3.5 / kStep) && shotAt < 0.0; ++f) {
            Frames(1);
            if (computer.m_IsShooting) shotAt = 1.5 + f * kStep;
        }
        ASSERT_GE(shotAt, 0.0) << "level " << level << ": the ball is still lying there";
        EXPECT_GT(shotAt, ComputerOpponent::kStillSeconds) << "level " << level;
        // Out of the shot the ball flies towards side 1's goal.
        for (int f = 0; f < 40 && !BallBody().Simulated(); ++f)
            Frames(1);
        EXPECT_LT(BallBody().Velocity().x, -20.0f) << "level " << level;
    }
}

}  // namespace
