/*
 * Plays matches that need a winner through their stages: regular time, golden goal and penalty
 * shootout. The helpers shorten the running clock to jump to the next stage, so they must be
 * called in that order and with a level score. The tests then score through HandleGoalTrigger, or
 * let kicks run to an outcome and read it from m_Shootout. They check who wins, when the match
 * ends and which screen is up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <SDL_keycode.h>

#include "gameplay/PitchGeometry.h"
#include "gameplay/PlayFixture.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::Gameplay::PitchGeometry;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;
using Phase = GameControl::Phase;

/// A match that must have a winner, run to its decider.
class KnockOutTest : public PlayFixture {
protected:
    // The flag is set first because it goes into the match options as the game is built. A control
    // of -1 leaves that side unsteered.
    void StartKnockOut(unsigned seed = 7, int side1 = -1, int side2 = -1) {
        knockOut = true;
        StartPlay(seed, side1, side2);
    }
    /// Time-up at a level score.
    void ReachGoldenGoal() {
        // 0.01 s is less than one frame of 1/60 s, so the next frame runs the clock out; the
        // second is margin. The golden goal follows only if the score is level at that point.
        Control().MatchTime = 0.01f;
        Frames(2);
    }
    /// The golden goal's end without a goal, and the first kick's set-up done.
    void ReachFirstKick() {
        ReachGoldenGoal();
        Control().GoldenGoalTime = 0.01f;
        Frames(2);
        // The extra 0.1 s puts the caller just inside the time allowed for the kick, with the
        // kicker and the keeper in place.
        Seconds(GameControl::kKickSetUpSeconds + 0.1);
    }
    // Both sides are added up, so a caller can tell that a kick has ended without knowing whose
    // turn it was.
    std::size_t KicksTaken() {
        return Control().m_Shootout.Kicks(0).size() + Control().m_Shootout.Kicks(1).size();
    }
    /// Frames until the kick under way has its outcome (at most `limit` seconds).
    bool RunKick(double limit = 12.0) {
        // Only a kick recorded after this point counts. The loop stops in the frame that records
        // it, so the next set-up is still wholly ahead.
        const std::size_t before = KicksTaken();
        for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
            Frames(1);
            if (KicksTaken() != before) return true;
        }
        return false;
    }
};

// Only a match that must have a winner goes on when level; any other ends at the whistle as
// it always did, and a knock-out won on goals ends then too.
TEST_F(KnockOutTest, OnlyALevelKnockOutGoesOnPastTimeUp) {
    struct Case {
        const char* what;
        std::int32_t matchType;
        std::array<std::int32_t, 2> score;
        bool goesOn;
    };
    const Case cases[] = {
        {"a friendly ending level", MatchTypes::Friendly, {1, 1}, false},
        {"the daily match ending level", MatchTypes::DailyMatch, {0, 0}, false},
        {"a World Cup match won on goals", MatchTypes::WorldCup2022, {2, 1}, false},
        {"a World Cup match ending level", MatchTypes::WorldCup2022, {0, 0}, true},
    };
    for (const Case& c : cases) {
        knockOut.reset();  // from the profile's match kind, as the game starts a match
        Brivo::Kickline::App::KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        options.match.side1Control = -1;
        options.match.side2Control = -1;
        // Built by hand because the match kind has to reach the profile after the game exists and
        // before the scene starts. The options leave knockOut unset, which lets the profile
        // decide.
        game = std::make_unique<Brivo::Kickline::App::KicklineGame>(kl::Services::ForTests(7),
                                                                    options);
        game->Profile().MatchType = c.matchType;
        game->Start("Scene1");
        Frames(1);
        Control().m_PlayersScore = c.score;
        Seconds(40.5);
        auto& gc = Control();
        EXPECT_EQ(gc.m_GameState, c.goesOn ? GameControl::kStatePlaying : GameControl::kStateOver)
            << c.what;
        EXPECT_EQ(gc.m_Phase, c.goesOn ? Phase::GoldenGoal : Phase::Regular) << c.what;
        EXPECT_EQ(Screens().m_MatchEndMenuUI->ActiveSelf(), !c.goesOn) << c.what;
        EXPECT_EQ(gc.m_PlayersScore, c.score) << c.what << ": no goal given or taken";
        // Winner compares the goals alone here: 2 to 1 gives 0 for side 1, and a level score gives
        // -1 whether the match goes on or has ended.
        EXPECT_EQ(gc.Winner(), c.score[0] == c.score[1]  ? -1
                               : c.score[0] > c.score[1] ? 0
                                                         : 1)
            << c.what << ": a level score not yet decided, or a draw";
    }
}

TEST_F(KnockOutTest, TheFirstGoalOfTheGoldenGoalEndsTheMatchAtOnceForItsScorer) {
    struct Case {
        std::int32_t goal;
        std::array<std::int32_t, 2> score;
        int winner;
    };
    // Goal 1 counts for side 1, making it 2 to 1 with winner 0; goal 0 counts for side 2, making
    // it 1 to 2 with winner 1.
    for (const Case& c : {Case{1, {2, 1}, 0}, Case{0, {1, 2}, 1}}) {
        StartKnockOut();
        Control().m_PlayersScore = {1, 1};
        ReachGoldenGoal();
        ASSERT_EQ(Control().m_Phase, Phase::GoldenGoal);
        EXPECT_FLOAT_EQ(Control().MatchTime, 0.0f);
        Seconds(5.0);
        // The golden goal has its own clock, which runs down while MatchTime rests at zero. The
        // tolerance takes in the frames already spent in reaching it.
        EXPECT_NEAR(Control().GoldenGoalTime, GameControl::kGoldenGoalSeconds - 5.0f, 0.1f);
        EXPECT_TRUE(Control().m_Players[0]->m_ControlEnabled) << "play goes on";
        Control().HandleGoalTrigger(c.goal);
        auto& gc = Control();
        EXPECT_EQ(gc.m_GameState, GameControl::kStateOver) << "no restart: the goal decides";
        EXPECT_EQ(gc.m_PlayersScore, c.score);
        EXPECT_EQ(gc.Winner(), c.winner);
        EXPECT_TRUE(Screens().m_MatchEndMenuUI->ActiveSelf());
        EXPECT_FALSE(gc.m_Players[1]->m_ControlEnabled);
        gc.HandleGoalTrigger(c.goal);
        EXPECT_EQ(gc.m_PlayersScore, c.score) << "nothing counts after it";
    }
}

TEST_F(KnockOutTest, ThirtySecondsWithoutAGoalGoToPenaltiesKickedFromTheSpot) {
    StartKnockOut();  // nobody steers: no goal comes
    ReachGoldenGoal();
    auto& gc = Control();
    Seconds(GameControl::kGoldenGoalSeconds - 0.5);
    EXPECT_EQ(gc.m_Phase, Phase::GoldenGoal);
    Seconds(1.0);
    EXPECT_EQ(gc.m_Phase, Phase::Shootout);
    EXPECT_EQ(gc.m_GameState, GameControl::kStateShootout);
    EXPECT_TRUE(Screens().Screen("m_PenaltyShootoutUI")->ActiveSelf());
    EXPECT_FALSE(Screens().m_MatchEndMenuUI->ActiveSelf());
    // The shootout began about half a second ago, within the last wait, so after this one the
    // set-up is over and both roles are given.
    Seconds(GameControl::kKickSetUpSeconds);
    // Side 1 kicks first, at the goal on the right; side 2 defends it.
    EXPECT_EQ(gc.m_Players[0]->m_Role, Player::Role::Kicker);
    EXPECT_EQ(gc.m_Players[1]->m_Role, Player::Role::Keeper);
    EXPECT_NEAR(BallOf().GetObject().Position().x, PitchGeometry::kPenaltySpotX, 0.5f);
    EXPECT_NEAR(gc.m_Players[1]->GetObject().Position().x, PitchGeometry::kPenaltyKeeperX, 1.5f);
    // A goal into the kicker's own goal is not its kick's.
    gc.HandleGoalTrigger(0);
    EXPECT_EQ(KicksTaken(), 0u);
    ASSERT_TRUE(RunKick());
    // Then side 2, mirrored.
    Seconds(GameControl::kKickSetUpSeconds + 0.05);
    EXPECT_EQ(gc.m_Players[1]->m_Role, Player::Role::Kicker);
    EXPECT_NEAR(BallOf().GetObject().Position().x, -PitchGeometry::kPenaltySpotX, 0.5f);
    EXPECT_NEAR(gc.m_Players[0]->GetObject().Position().x, -PitchGeometry::kPenaltyKeeperX, 1.5f);
}

// The computer defender commits before the kick: it saves the shot it planned for and is
// beaten by the other, so neither shot is a sure goal.
TEST_F(KnockOutTest, TheDefenderSavesTheShotItPlannedForAndIsBeatenByTheOther) {
    struct Case {
        const char* what;
        std::int32_t shotType;
        bool keeperJumps;
        bool scored;
    };
    // A shot is saved when the defender's choice matches it, on its feet for a low one and jumping
    // for a high one; the two mismatches score.
    const Case cases[] = {
        {"low shot, defender on its feet", 0, false, false},
        {"low shot, defender jumping", 0, true, true},
        {"high shot, defender on its feet", 1, false, true},
        {"high shot, defender jumping", 1, true, false},
    };
    for (const Case& c : cases) {
        for (int kicker = 0; kicker < 2; ++kicker) {
            StartKnockOut(7, 0, 0);
            ReachFirstKick();
            if (kicker == 1) {  // side 2's kick: side 1's own first
                // How side 1's own kick ends does not matter here; it only has to be over so that
                // the turn passes to side 2.
                ASSERT_TRUE(RunKick());
                Seconds(GameControl::kKickSetUpSeconds + 0.05);
            }
            auto& gc = Control();
            Player& shooter = *gc.m_Players[static_cast<std::size_t>(kicker)];
            // Set once the set-up is over and before the shot, so that this choice, not the
            // defender's own, meets the kick.
            gc.m_Players[static_cast<std::size_t>(1 - kicker)]->m_KeeperJumps = c.keeperJumps;
            shooter.m_Difficulty = 0;  // normal: no aim error
            shooter.TakeKick(c.shotType);
            ASSERT_TRUE(RunKick()) << c.what;
            // Each side's kicks are kept in their own list, so the last entry is the shot just
            // taken, even when side 1 kicked before it.
            EXPECT_EQ(gc.m_Shootout.Kicks(static_cast<std::size_t>(kicker)).back(), c.scored)
                << c.what << ", side " << kicker + 1 << " kicking";
        }
    }
}

TEST_F(KnockOutTest, AKickNotTakenInTimeIsAMissSoAnIdlePersonLosesTheShootout) {
    for (unsigned seed : {1u, 2u, 3u}) {
        StartKnockOut(seed, 1, 0);  // side 1 the person, who touches nothing
        ReachFirstKick();
        // ReachFirstKick has used about 0.1 s of the time allowed, so some 0.4 s are left here,
        // and the 0.6 s that follow run past the end.
        Seconds(GameControl::kKickWindowSeconds - 0.5);
        EXPECT_EQ(KicksTaken(), 0u) << "still time to shoot";
        Seconds(0.6);
        ASSERT_EQ(Control().m_Shootout.Kicks(0).size(), 1u) << "seed " << seed;
        EXPECT_FALSE(Control().m_Shootout.Kicks(0)[0]) << "seed " << seed;
        // The shootout can last a varying number of kicks, so it runs until the match is over,
        // with 90 s as the limit against a hang.
        for (int i = 0; i < 60 * 90 && Control().m_GameState != GameControl::kStateOver; ++i)
            Frames(1);
        EXPECT_EQ(Control().m_GameState, GameControl::kStateOver) << "seed " << seed;
        EXPECT_EQ(Control().Winner(), 1) << "seed " << seed;
        // Each of side 1's kicks lapses as a miss, so it stays at zero and side 2 wins by scoring
        // at all.
        EXPECT_EQ(Control().m_Shootout.Goals()[0], 0) << "seed " << seed;
        EXPECT_TRUE(Screens().m_MatchEndMenuUI->ActiveSelf());
        EXPECT_FALSE(Screens().Screen("m_PenaltyShootoutUI")->ActiveSelf());
    }
}

TEST_F(KnockOutTest, ThePersonKicksWithTheShotKeysAndCannotRunOffTheSpot) {
    StartKnockOut(7, 1, 0);
    ReachFirstKick();
    // Taken after the set-up, so any later change comes from the key and not from the walk to the
    // spot.
    const float x = Control().m_Players[0]->GetObject().Position().x;
    KeyDown(SDLK_RIGHT);
    Seconds(0.5);
    EXPECT_NEAR(Control().m_Players[0]->GetObject().Position().x, x, 0.1f) << "the kicker stays";
    KeyUp(SDLK_RIGHT);
    KeyDown(SDLK_m);
    Frames(1);
    KeyUp(SDLK_m);
    // The key was down for a single frame and is up again, yet the shot must still be under way
    // and reach an outcome.
    EXPECT_TRUE(Control().m_Players[0]->m_IsShooting);
    ASSERT_TRUE(RunKick());
}

}  // namespace
