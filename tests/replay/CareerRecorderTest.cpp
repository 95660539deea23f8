/*
 * Plays matches frame by frame with a CareerRecorder added to the match scene, then checks what
 * reached the profile's Career. StartCounted begins a match and points the recorder at the game's
 * profile and content. The tests then push the match along by firing goal triggers and winding its
 * clocks down, and RunToOver carries it to the whistle. Career reads the same profile object the
 * recorder was given.
 */
#include "replay/CareerRecorder.h"

#include <gtest/gtest.h>

#include "gameplay/MatchFixture.h"
#include "profile/DataStorage.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;
namespace Catalog = Brivo::Kickline::Catalog;
namespace Replay = Brivo::Kickline::Replay;

class CareerRecorderTest : public MatchFixture {
protected:
    // The recorder is added to the scene active after StartMatch, so it has to come after that
    // call, and a second match needs StartCounted again.
    void StartCounted(bool mustHaveWinner) {
        knockOut = mustHaveWinner;
        StartMatch(7, 1, 0);  // side 1 a person who touches nothing, side 2 idle
        auto& recorder = game->Engine()
                             .ActiveScene()
                             ->CreateObject("CareerRecorder")
                             .AddComponent<Replay::CareerRecorder>();
        recorder.m_DataStorage = game->Data().profile;
        recorder.m_Contents = game->Data().content;
    }
    const Catalog::CareerRecord& Career() { return game->Data().profile->Career; }
    // `limit` is in seconds and is turned into frames of kStep. Running out of it is no failure
    // here, so callers check the result themselves. The two frames at the end let the recorder see
    // the over state.
    void RunToOver(double limit) {
        for (int i = 0; i < static_cast<int>(limit / kStep); ++i) {
            if (Control().m_GameState == GameControl::kStateOver) break;
            Frames(1);
        }
        Frames(2);
    }
};

// Each goal is timed on the match clock as it counts; a golden goal counts on past time-up.
TEST_F(CareerRecorderTest, GoalsAreTimedOnTheMatchClockGoldenGoalIncluded) {
    StartCounted(true);
    Seconds(3.2);
    // The argument is the goal that was hit, counted from 0: 1 is a point for side 1, which the
    // career stores as side 0.
    Control().HandleGoalTrigger(1);  // side 1 scores
    Frames(1);
    ASSERT_TRUE(RunUntilPlaying());
    Seconds(2.0);
    Control().HandleGoalTrigger(0);  // side 2 levels
    ASSERT_TRUE(RunUntilPlaying());
    Control().MatchTime = 0.01f;  // time-up at 1-1
    Frames(2);
    ASSERT_EQ(Control().m_Phase, GameControl::Phase::GoldenGoal);
    Seconds(5.0);
    Control().HandleGoalTrigger(1);
    RunToOver(1.0);

    ASSERT_EQ(Career().Recent().size(), 1u);
    const Catalog::CareerMatch& m = Career().Recent()[0];
    EXPECT_EQ(m.score, (std::array<std::int32_t, 2>{2, 1}));
    EXPECT_FALSE(m.penalties) << "decided on goals";
    ASSERT_EQ(m.goals.size(), 3u);
    const float limit = Control().MatchLimitTime;
    EXPECT_EQ(m.goals[0], (Catalog::CareerGoal{0, 3}));
    EXPECT_EQ(m.goals[1].side, 1);
    EXPECT_GE(m.goals[1].second, 5);
    // Winding MatchTime down moved the clock to its limit at once, so this goal lies at limit + 5,
    // not at the seconds really played.
    EXPECT_EQ(m.goals[2], (Catalog::CareerGoal{0, static_cast<std::int32_t>(limit) + 5}))
        << "five seconds into the golden goal";
    EXPECT_EQ(Career().Totals().won, 1);
    EXPECT_EQ(Career().CurrentRun(), 1);
}

// A shoot-out's goals are kept apart from the score; its loser lost the match.
TEST_F(CareerRecorderTest, AShootOutLostByAnIdlePersonIsALossWithItsPenalties) {
    StartCounted(true);
    Control().MatchTime = 0.01f;
    Frames(2);
    // The golden goal has to run out goalless as well before the kicks begin.
    Control().GoldenGoalTime = 0.01f;
    RunToOver(120.0);
    ASSERT_EQ(Control().m_GameState, GameControl::kStateOver);

    ASSERT_EQ(Career().Recent().size(), 1u);
    const Catalog::CareerMatch& m = Career().Recent()[0];
    EXPECT_EQ(m.score, (std::array<std::int32_t, 2>{0, 0}));
    ASSERT_TRUE(m.penalties);
    EXPECT_EQ((*m.penalties)[0], 0) << "every kick missed";
    // Sides count from 0, so this is side 2, the winner although the score is level.
    EXPECT_EQ(m.Winner(), 1);
    EXPECT_EQ(Career().Totals().lost, 1);
    EXPECT_TRUE(m.goals.empty());
}

// Counted once at the whistle, however long the end screen stays; a match left early not at all.
TEST_F(CareerRecorderTest, CountsAMatchOnceAtTheWhistleAndNeverOneLeftEarly) {
    StartCounted(false);
    Seconds(10.0);
    Control().GetObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(Career().Totals().played, 0);

    StartCounted(false);
    RunToOver(45.0);
    // A recorder that counted in each over frame would have more than one match by now.
    Seconds(3.0);
    EXPECT_EQ(Career().Totals().played, 1);
    EXPECT_EQ(Career().Totals().drawn, 1);
    EXPECT_EQ(Career().Recent().back().kind, game->Data().profile->MatchType);
}

}  // namespace
