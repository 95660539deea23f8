/*
 * Tests the rules of a sixteen-team knock-out cup: the random draw, the pairing at each level, the
 * step to the next stage, the effect of a result, and what is accepted when a saved cup is loaded.
 * The fixture joins a league to a store, a profile, a log and a seeded generator without a scene.
 * A cup goes through a fixed order: draw, next match, result, next stage, next match, save. The
 * result raises the level, the next stage is built for that level, and the next match is read from
 * the list just built. Most load tests read the store through a second LeagueControl, so values
 * still in memory cannot hide a missing one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "tournament/CupMatchOutcome.h"
#include "tournament/LeagueControl.h"

namespace Brivo::Kickline::Catalog {
namespace {

using List = std::vector<std::int32_t>;

/// A cup wired as the game wires it: store, profile and a seeded generator; no scene.
class WorldCupTest : public ::testing::Test {
protected:
    void SetUp() override {
        league.m_Random = &random;
        league.m_Log = &log;
        league.m_DataStorage = &profile;
        // With no sink the log still keeps its lines, and the tests read them through Lines().
        log.SetSink(nullptr);
    }
    // The order matters: the draw reads the player's team, the match reads the drawn list, and the
    // flag must be set before the save that stores it.
    void NewCup(std::int32_t team) {
        league.WorldCup2022_PlayerTeamID = team;
        league.CreateWorldCup2022();
        league.CalculateNextMatch_WorldCup2022();
        league.HaveSavedWorldCup2022 = true;
        league.SaveData();
    }
    /// A result handed over, and the saves it leaves due taken, as its screens take them.
    CupMatchOutcome Record(const std::array<std::int32_t, 2>& scores, int shootoutWinner = -1) {
        // The player's goals come first in scores. For shootoutWinner 0 is the player, 1 the
        // opponent and -1 means that there was no shoot-out.
        const CupMatchOutcome outcome =
            league.HandleMatchEnd_WorldCup2022({scores, shootoutWinner});
        // Carried out entry by entry, repeats included: a won final lists the profile twice and so
        // saves it twice.
        for (const CupSave save : outcome.saves) {
            if (save == CupSave::League)
                league.SaveData();
            else
                profile.SaveData();
        }
        return outcome;
    }
    /// What the match-end screen does with a result.
    void PlayResult(std::int32_t own, std::int32_t other) {
        // Record has already raised the level when the player goes through. After a win in the
        // last 16 the level is 1, so the next calls fill Teams2 from Teams1 and look for the
        // opponent in Teams2. After a loss both are skipped and the bracket stays as it was. After
        // the final the level is 4, where both calls change nothing.
        Record({own, other});
        if (!league.WorldCup2022_Eliminated) {
            league.CalculateNextLevel_WorldCup2022();
            league.CalculateNextMatch_WorldCup2022();
        }
        // A result that takes the player through asks for profile saves only, so the cup with its
        // new stage is written here.
        league.SaveData();
    }

    // The fixed seed repeats the same draws on every run, so the tests that count shares and gaps
    // do not change from run to run.
    kl::Random random{2022};
    kl::Log log;
    // Stands before profile and league because both are built with its address and must be
    // destroyed first.
    kl::SettingsStore store;
    DataStorage profile{&store, nullptr};
    LeagueControl league{&store};
};

TEST_F(WorldCupTest, DrawPutsThePlayerFirstAndDrawsFifteenOthersWithoutRepeats) {
    // The bounds are inclusive and apply to entry 1 of the last 16, the player's first opponent.
    struct Case {
        std::int32_t team;
        std::int32_t firstOpponentMin, firstOpponentMax;
    };
    // Team 0 is only the walk's very first candidate: it is the first opponent of every other
    // team; for team 0 itself the first step lands on 1 to 4.
    const Case cases[] = {{5, 0, 0}, {31, 0, 0}, {1, 0, 0}, {17, 0, 0}, {0, 1, 4}};
    for (const auto& c : cases) {
        for (int cup = 0; cup < 50; ++cup) {
            league.WorldCup2022_PlayerTeamID = c.team;
            // Set to a used level first, so the 0 expected below shows that the draw resets it.
            league.WorldCup2022_Level = 3;
            league.CreateWorldCup2022();
            const auto& last16 = league.WorldCup2022_Teams1;
            ASSERT_EQ(last16.size(), 16u);
            EXPECT_EQ(last16[0], c.team);
            EXPECT_GE(last16[1], c.firstOpponentMin) << "team " << c.team;
            EXPECT_LE(last16[1], c.firstOpponentMax) << "team " << c.team;
            // A set drops repeats, so a size of 16 means sixteen different teams, the player's
            // included.
            EXPECT_EQ(std::set<std::int32_t>(last16.begin(), last16.end()).size(), 16u)
                << "team " << c.team;
            for (const auto id : last16) {
                EXPECT_GE(id, 0);
                EXPECT_LT(id, 32);
            }
            EXPECT_EQ(league.WorldCup2022_Level, 0);
            // The later stages get their own sizes, 8, 4 and 2, filled with zeros. Zero is also a
            // valid team id, so an undrawn stage cannot be told from its values alone.
            EXPECT_EQ(league.WorldCup2022_Teams2, List(8, 0));
            EXPECT_EQ(league.WorldCup2022_Teams3, List(4, 0));
            EXPECT_EQ(league.WorldCup2022_Teams4, List(2, 0));
        }
    }
}

TEST(WorldCupDrawTest, SeededDrawFollowsTheWalkStepByStep) {
    // Seed 4 gives the steps 3 3 4 2 2 1 4 1 3 2 3 1 4 2 3 ... From candidate 0 the walk fills
    // 0 3 6 10 12 14 15 19 20 23 25 28 29, steps past the player's 30 to 33, wraps to 33 - 31 = 2,
    // fills 2 and 4, and draws one last step after the fifteenth team.
    kl::Random random{4};
    LeagueControl league;
    league.m_Random = &random;
    league.WorldCup2022_PlayerTeamID = 30;
    league.CreateWorldCup2022();
    EXPECT_EQ(league.WorldCup2022_Teams1,
              (List{30, 0, 3, 6, 10, 12, 14, 15, 19, 20, 23, 25, 28, 29, 2, 4}));

    kl::Random reference{4};
    // The upper bound of Range is exclusive, so this draws steps of 1 to 4. The first candidate,
    // 0, needs no step, and the fifteenth step is the one drawn after the last team.
    for (int step = 0; step < 15; ++step)
        reference.Range(1, 5);
    // Two generators with the same seed give the same next number only if they have drawn equally
    // often; the wide range makes a chance match very unlikely.
    EXPECT_EQ(random.Range(0, 1 << 30), reference.Range(0, 1 << 30)) << "15 steps drawn";
}

TEST_F(WorldCupTest, DrawWalksUpInStepsOfOneToFourAndReachesEveryTeam) {
    // Before its first wrap the walk draws in rising order; a gap is one step, or two when
    // the candidate between was the player's own (taken) team.
    constexpr std::int32_t player = 12;
    std::set<std::int32_t> gaps;
    std::set<std::int32_t> drawn;
    for (int cup = 0; cup < 500; ++cup) {
        league.WorldCup2022_PlayerTeamID = player;
        league.CreateWorldCup2022();
        const auto& t = league.WorldCup2022_Teams1;
        // Entry 0 is the player's own team and not part of the walk, so it is left out.
        drawn.insert(t.begin() + 1, t.end());
        // Starts at entry 2 because entry 1 is the first team of the walk and has no gap before
        // it. The loop ends at the first wrap, after which taken teams are passed over and a gap
        // may be several steps.
        for (std::size_t i = 2; i < t.size() && t[i] > t[i - 1]; ++i) {
            // A gap across the player's team can be two steps. From 10 a step of 2 lands on the
            // taken 12 and a step of 3 goes on to 15, which would count as a gap of 5.
            if (t[i - 1] < player && t[i] > player) continue;
            gaps.insert(t[i] - t[i - 1]);
        }
    }
    EXPECT_EQ(gaps, (std::set<std::int32_t>{1, 2, 3, 4}));
    std::set<std::int32_t> everyOther;
    for (std::int32_t id = 0; id < 32; ++id)
        if (id != player) everyOther.insert(id);
    EXPECT_EQ(drawn, everyOther);
}

TEST_F(WorldCupTest, SameSeedGivesTheSameCup) {
    // The same seed as the fixture's generator, held separately so that the two leagues do not
    // take numbers from each other.
    kl::Random other{2022};
    LeagueControl second;
    second.m_Random = &other;
    for (int cup = 0; cup < 5; ++cup) {
        league.WorldCup2022_PlayerTeamID = second.WorldCup2022_PlayerTeamID = 9;
        league.CreateWorldCup2022();
        second.CreateWorldCup2022();
        EXPECT_EQ(league.WorldCup2022_Teams1, second.WorldCup2022_Teams1);
    }
    // Compares the next number of both generators, which would differ if one league had drawn more
    // often even with equal lists.
    EXPECT_EQ(random.Range(0, 1 << 30), other.Range(0, 1 << 30)) << "both drew as often";
}

TEST_F(WorldCupTest, PlayerTeamOutsideTheDrawIsLoggedAndDrawnAsTeamZero) {
    // 32 is the first id past the valid range of 0 to 31, and -1 the first below it.
    for (const std::int32_t bad : {32, -1, 1000}) {
        log.Clear();
        league.WorldCup2022_PlayerTeamID = bad;
        league.CreateWorldCup2022();
        // The stored id is changed too, not just the drawn entry, so the cup still has the
        // player's team at entry 0.
        EXPECT_EQ(league.WorldCup2022_PlayerTeamID, 0);
        EXPECT_EQ(league.WorldCup2022_Teams1[0], 0);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("WorldCup2022_PlayerTeamID = " + std::to_string(bad)),
                  std::string::npos)
            << log.Lines()[0];
    }
}

// Entries are paired 0-1, 2-3 and so on, so an even entry meets the one after it and an odd entry
// the one before. In the quarter-final list team 7 stands at entry 3 and meets entry 2, which is
// team 4.
TEST_F(WorldCupTest, NextMatchPairsThePlayerWithItsPartnerAtEachLevel) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int32_t player;
        std::int32_t expectedOpponent;
    };
    // Lists as a cup leaves them; team 7 stands at entry 0, 3, 2 and 1 of the four stages.
    const List last16{7, 0, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const List quarter{1, 9, 4, 7, 13, 15, 18, 20};
    const List semi{1, 9, 7, 15};
    const List final{15, 7};
    // A team that is missing from the stage gets the opponent -1. Team 3 is at entry 2 of the last
    // 16, so its opponent is entry 3, team 4, but it is not among the quarter-finalists.
    const Case cases[] = {
        {"last 16, even entry", 0, 7, 0},     {"quarter-final, odd entry", 1, 7, 4},
        {"semi-final, even entry", 2, 7, 15}, {"final, odd entry", 3, 7, 15},
        {"not in the stage", 1, 3, -1},       {"partner of the first entry", 0, 3, 4},
    };
    for (const auto& c : cases) {
        league.WorldCup2022_Teams1 = last16;
        league.WorldCup2022_Teams2 = quarter;
        league.WorldCup2022_Teams3 = semi;
        league.WorldCup2022_Teams4 = final;
        league.WorldCup2022_Level = c.level;
        league.WorldCup2022_PlayerTeamID = c.player;
        league.CalculateNextMatch_WorldCup2022();
        // Holds for the missing team as well: the first id is set to the player's team even when
        // no opponent is found.
        EXPECT_EQ(league.WorldCup2022_TeamID1, c.player) << c.name;
        EXPECT_EQ(league.WorldCup2022_TeamID2, c.expectedOpponent) << c.name;
    }
}

TEST_F(WorldCupTest, NextMatchOutsideTheStagesLeavesTheMatchAlone) {
    // 4 is the level after a won final, so the screen keeps the pairing of the final instead of
    // losing it.
    for (const std::int32_t level : {4, 5, -1}) {
        league.WorldCup2022_Level = level;
        league.WorldCup2022_TeamID1 = 11;
        league.WorldCup2022_TeamID2 = 12;
        league.CalculateNextMatch_WorldCup2022();
        EXPECT_EQ(league.WorldCup2022_TeamID1, 11) << level;
        EXPECT_EQ(league.WorldCup2022_TeamID2, 12) << level;
    }
}

TEST_F(WorldCupTest, NextMatchLooksOnlyAtTheStagesOwnEntries) {
    // A loaded asset keeps 16 entries per list; the zeros past a stage's end are no match.
    league.WorldCup2022_Level = 1;
    league.WorldCup2022_PlayerTeamID = 0;
    // The player is team 0. A search through the whole list would find the zero at entry 8 and
    // give team 0 as its own opponent instead of -1.
    league.WorldCup2022_Teams2 = List{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    league.CalculateNextMatch_WorldCup2022();
    EXPECT_EQ(league.WorldCup2022_TeamID2, -1);
}

TEST_F(WorldCupTest, NextStageCarriesThePlayerOnAndDrawsTheOtherPairs) {
    struct Case {
        std::int32_t level;
        List earlier;
        // The player's entry divided by two: entry 15 belongs to pair 7, and entry 3 of {1, 2, 3,
        // 7, ...} to pair 1.
        std::size_t playerPair;
    };
    // The player (team 7) at the first and at the second entry of a pair, at every stage.
    const Case cases[] = {
        {1, {7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}, 0},
        {1, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 7}, 7},
        {2, {1, 2, 3, 7, 4, 5, 6, 8}, 1},
        {2, {1, 2, 3, 4, 5, 6, 7, 8}, 3},
        {3, {1, 2, 7, 3}, 1},
        {3, {7, 2, 1, 3}, 0},
    };
    for (const auto& c : cases) {
        // Repeated because the other pairs are decided at random; the player's pair must come out
        // the same each time.
        for (int draw = 0; draw < 20; ++draw) {
            league.WorldCup2022_PlayerTeamID = 7;
            league.WorldCup2022_Level = c.level;
            const List before4 = league.WorldCup2022_Teams4;
            // The level names the stage to build, so the list to prepare is the one before it:
            // level 1 reads Teams1 and fills Teams2.
            if (c.level == 1) league.WorldCup2022_Teams1 = c.earlier;
            if (c.level == 2) league.WorldCup2022_Teams2 = c.earlier;
            if (c.level == 3) league.WorldCup2022_Teams3 = c.earlier;
            league.CalculateNextLevel_WorldCup2022();
            const List& built = c.level == 1   ? league.WorldCup2022_Teams2
                                : c.level == 2 ? league.WorldCup2022_Teams3
                                               : league.WorldCup2022_Teams4;
            ASSERT_EQ(built.size(), c.earlier.size() / 2) << "level " << c.level;
            // Entry k of the new stage comes from entries 2k and 2k+1 of the earlier one. For {1,
            // 2, 3, 7, 4, 5, 6, 8} entry 1 must be the player's 7, and entry 2 may be 4 or 5.
            for (std::size_t k = 0; k < built.size(); ++k) {
                if (k == c.playerPair)
                    EXPECT_EQ(built[k], 7) << "level " << c.level;
                else
                    EXPECT_TRUE(built[k] == c.earlier[2 * k] || built[k] == c.earlier[2 * k + 1])
                        << "level " << c.level << " pair " << k;
            }
        }
    }
}

TEST_F(WorldCupTest, NextStageOutsideLevelsOneToThreeChangesNothing) {
    // Level 0 is the last 16, which the draw makes and no earlier stage feeds. Level 4 has no
    // stage after it.
    for (const std::int32_t level : {0, 4, 9}) {
        league.WorldCup2022_Level = level;
        const LeagueControl before = league;
        league.CalculateNextLevel_WorldCup2022();
        EXPECT_EQ(league.WorldCup2022_Teams2, before.WorldCup2022_Teams2) << level;
        EXPECT_EQ(league.WorldCup2022_Teams3, before.WorldCup2022_Teams3) << level;
        EXPECT_EQ(league.WorldCup2022_Teams4, before.WorldCup2022_Teams4) << level;
    }
}

TEST_F(WorldCupTest, PairsWithoutThePlayerGoThroughEitherWayAboutEvenly) {
    // Count, per stage and pair, how often the second team of the pair went through.
    constexpr int kCups = 2000;
    // Indexed by level and then by pair. Row 0 stays unused, since no stage leads into the last
    // 16.
    std::array<std::array<int, 8>, 4> second{};
    for (int cup = 0; cup < kCups; ++cup) {
        NewCup(3);
        for (std::int32_t level = 1; level <= 3; ++level) {
            // The win raises the league's level to the loop's level, so the stage compared below
            // has just been built.
            PlayResult(1, 0);
            const List& earlier = level == 1   ? league.WorldCup2022_Teams1
                                  : level == 2 ? league.WorldCup2022_Teams2
                                               : league.WorldCup2022_Teams3;
            const List& built = level == 1   ? league.WorldCup2022_Teams2
                                : level == 2 ? league.WorldCup2022_Teams3
                                             : league.WorldCup2022_Teams4;
            // Pair 0 is skipped because it holds the player, who goes through every time and would
            // distort the share.
            for (std::size_t k = 1; k < built.size(); ++k)
                if (built[k] == earlier[2 * k + 1]) ++second[static_cast<std::size_t>(level)][k];
        }
    }
    // The number of teams in the stage built at each level, which is also the number of pairs that
    // fed it.
    const std::size_t pairs[] = {0, 8, 4, 2};
    for (std::size_t level = 1; level <= 3; ++level)
        for (std::size_t k = 1; k < pairs[level]; ++k) {
            const double share = second[level][k] / static_cast<double>(kCups);
            // For 2000 fair draws the standard deviation of the share is about 0.011, so a margin
            // of 0.05 is more than four of them.
            EXPECT_GT(share, 0.45) << "level " << level << " pair " << k;
            EXPECT_LT(share, 0.55) << "level " << level << " pair " << k;
        }
}

TEST_F(WorldCupTest, WinsAndDrawsTakeThePlayerThroughToTheTitle) {
    NewCup(7);
    EXPECT_EQ(league.WorldCup2022_TeamID1, 7);
    EXPECT_EQ(league.WorldCup2022_TeamID2, 0);
    // One result per level, from the last 16 to the final. The two draws carry no shoot-out, and
    // such a draw takes the player through.
    const std::array<std::int32_t, 2> results[] = {{2, 1}, {1, 1}, {0, 0}, {3, 2}};
    for (std::int32_t level = 0; level < 4; ++level) {
        const auto [own, other] = results[level];
        // Cleared before each match, so the check below shows that this result set it and not an
        // earlier one.
        profile.PlayedCupMatch = false;
        const int saves = store.SaveCount();
        PlayResult(own, other);
        EXPECT_FALSE(league.WorldCup2022_Eliminated) << "level " << level;
        EXPECT_TRUE(league.HaveSavedWorldCup2022) << "level " << level;
        EXPECT_EQ(league.WorldCup2022_Level, level + 1);
        EXPECT_TRUE(profile.PlayedCupMatch) << "level " << level;
        // At least two saves are needed: the profile's in Record and the cup's at the end of
        // PlayResult. The final adds another for the profile.
        EXPECT_GT(store.SaveCount(), saves + 1) << "profile and cup saved";
        EXPECT_EQ(profile.m_IsChampion, level == 3) << "level " << level;
        EXPECT_EQ(league.WorldCup2022_TeamID1, 7);
    }
    // A 2-1 in the last 16 put the player at entry 0 of the quarter-finals; after the final
    // the player is at entry 0 of every stage.
    EXPECT_EQ(league.WorldCup2022_Teams2[0], 7);
    EXPECT_EQ(league.WorldCup2022_Teams3[0], 7);
    EXPECT_EQ(league.WorldCup2022_Teams4[0], 7);
    // A won cup is stored at level 4 with its flag still set, unlike a lost one, whose flag is
    // stored as 0.
    EXPECT_EQ(store.GetInt("WorldCup2022_Level"), 4);
    EXPECT_EQ(store.GetInt("HaveSavedWorldCup2022"), 1);
}

TEST_F(WorldCupTest, QuarterFinalOpponentIsTheWinnerOfPairTwoThree) {
    NewCup(7);
    PlayResult(2, 1);
    EXPECT_EQ(league.WorldCup2022_Level, 1);
    const auto& t = league.WorldCup2022_Teams1;
    // Entries 2 and 3 of the last 16 form pair 1, so their winner lands at entry 1 of the
    // quarter-finals, next to the player at entry 0.
    EXPECT_TRUE(league.WorldCup2022_TeamID2 == t[2] || league.WorldCup2022_TeamID2 == t[3]);
    EXPECT_EQ(league.WorldCup2022_TeamID2, league.WorldCup2022_Teams2[1]);
}

TEST_F(WorldCupTest, ALossEndsTheCupAndSavesItClosed) {
    struct Case {
        std::int32_t wins;  ///< matches won before the loss
        std::array<std::int32_t, 2> loss;
    };
    const Case cases[] = {{0, {0, 1}}, {1, {2, 3}}, {3, {0, 4}}};
    for (const auto& c : cases) {
        NewCup(20);
        for (std::int32_t i = 0; i < c.wins; ++i)
            PlayResult(1, 0);
        const LeagueControl before = league;
        const int saves = store.SaveCount();
        // Record is used and not PlayResult, whose own save at the end would make the count below
        // three.
        Record(c.loss);
        EXPECT_TRUE(league.WorldCup2022_Eliminated);
        EXPECT_FALSE(league.HaveSavedWorldCup2022);
        // The default of -1 tells a stored 0 apart from a key that was never written.
        EXPECT_EQ(store.GetInt("HaveSavedWorldCup2022", -1), 0) << "closed cup saved";
        EXPECT_EQ(store.SaveCount(), saves + 2) << "cup and profile saved";
        // The bracket stays where the player went out.
        EXPECT_EQ(league.WorldCup2022_Level, c.wins);
        EXPECT_EQ(league.WorldCup2022_Teams2, before.WorldCup2022_Teams2);
        EXPECT_EQ(league.WorldCup2022_Teams3, before.WorldCup2022_Teams3);
        EXPECT_EQ(league.WorldCup2022_Teams4, before.WorldCup2022_Teams4);
        EXPECT_FALSE(profile.m_IsChampion);

        // Reads the closed cup back from the store, so the flag must be false there and not just
        // in the league that played.
        LeagueControl restarted{&store};
        restarted.LoadData();
        EXPECT_FALSE(restarted.HaveSavedWorldCup2022);
    }
}

// A result reports the step its screens take and what it changed in the profile; the saves
// it makes due are its caller's, so handing one over writes nothing yet.
TEST_F(WorldCupTest, AResultReportsItsStepTheProfileChangesAndTheSavesDue) {
    constexpr CupSave kCup = CupSave::League;
    constexpr CupSave kProfile = CupSave::Profile;
    struct Case {
        const char* what;
        std::int32_t wins;  ///< matches won before this one
        std::array<std::int32_t, 2> score;
        int shootoutWinner;  ///< -1: no shoot-out
        CupStep step;
        bool champion;
        std::vector<CupSave> saves;
    };
    // Goals decide first: 2-1 goes through even with shootoutWinner 1. On level scores 1 puts the
    // player out, while 0 and -1 take the player through. A loss saves the cup before the profile,
    // and a won final lists the profile twice.
    const Case cases[] = {
        {"a loss in the last 16", 0, {0, 1}, -1, CupStep::Eliminated, false, {kCup, kProfile}},
        {"a loss in the final", 3, {1, 2}, -1, CupStep::Eliminated, false, {kCup, kProfile}},
        {"a draw in the last 16", 0, {1, 1}, -1, CupStep::NextStage, false, {kProfile}},
        {"a win in the semi-final", 2, {2, 1}, -1, CupStep::NextStage, false, {kProfile}},
        {"the final won", 3, {3, 2}, -1, CupStep::Champion, true, {kProfile, kProfile}},
        {"the final drawn", 3, {0, 0}, -1, CupStep::Champion, true, {kProfile, kProfile}},
        {"level, lost on penalties in the last 16",
         0,
         {0, 0},
         1,
         CupStep::Eliminated,
         false,
         {kCup, kProfile}},
        {"level, won on penalties in the quarter-final",
         1,
         {2, 2},
         0,
         CupStep::NextStage,
         false,
         {kProfile}},
        {"the final won on penalties", 3, {1, 1}, 0, CupStep::Champion, true, {kProfile, kProfile}},
        {"the final lost on penalties", 3, {1, 1}, 1, CupStep::Eliminated, false, {kCup, kProfile}},
        {"a win on goals whatever a stray shoot-out says",
         0,
         {2, 1},
         1,
         CupStep::NextStage,
         false,
         {kProfile}},
    };
    for (const Case& c : cases) {
        NewCup(9);
        for (std::int32_t i = 0; i < c.wins; ++i)
            PlayResult(1, 0);
        // The wins played on the way set this mark, and an earlier case may have left the player
        // champion, so both are cleared before the result under test.
        profile.PlayedCupMatch = false;
        profile.m_IsChampion = false;
        const std::int32_t level = league.WorldCup2022_Level;
        const int saves = store.SaveCount();
        // Called directly and not through Record, which would carry out the saves and change the
        // save count checked below.
        const CupMatchOutcome outcome =
            league.HandleMatchEnd_WorldCup2022({c.score, c.shootoutWinner});
        const bool out = c.step == CupStep::Eliminated;
        EXPECT_EQ(outcome.step, c.step) << c.what;
        EXPECT_TRUE(outcome.playedCupMatch) << c.what;
        EXPECT_EQ(outcome.champion, c.champion) << c.what;
        EXPECT_EQ(outcome.saves, c.saves) << c.what;
        EXPECT_EQ(profile.PlayedCupMatch, outcome.playedCupMatch) << c.what;
        EXPECT_EQ(profile.m_IsChampion, outcome.champion) << c.what;
        EXPECT_EQ(league.WorldCup2022_Eliminated, out) << c.what;
        EXPECT_EQ(league.HaveSavedWorldCup2022, !out) << c.what;
        // The result itself raises the level; a loss leaves it at the stage where the player went
        // out.
        EXPECT_EQ(league.WorldCup2022_Level, out ? level : level + 1) << c.what;
        EXPECT_EQ(store.SaveCount(), saves) << c.what << ": nothing saved by the engine itself";
    }
}

TEST_F(WorldCupTest, NextResultClearsTheEliminatedMark) {
    NewCup(4);
    // Record leaves the next stage alone, which is enough here, since the mark is set and cleared
    // by the result.
    Record({0, 1});
    ASSERT_TRUE(league.WorldCup2022_Eliminated);
    NewCup(4);
    Record({1, 0});
    EXPECT_FALSE(league.WorldCup2022_Eliminated);
}

TEST_F(WorldCupTest, CupInPlaySurvivesARestart) {
    NewCup(25);
    PlayResult(1, 0);
    PlayResult(2, 2);

    LeagueControl restarted{&store};
    restarted.LoadData();
    // Works from the loaded lists and level, so equal match ids below mean that the bracket came
    // back whole.
    restarted.CalculateNextMatch_WorldCup2022();
    EXPECT_TRUE(restarted.HaveSavedWorldCup2022);
    EXPECT_EQ(restarted.WorldCup2022_Level, 2);
    EXPECT_EQ(restarted.WorldCup2022_PlayerTeamID, 25);
    EXPECT_EQ(restarted.WorldCup2022_Teams1, league.WorldCup2022_Teams1);
    // Compares as many entries as the playing league holds. The loaded list may be longer, but
    // must not be shorter, because this form of equal does not check the second range's end.
    EXPECT_TRUE(std::equal(league.WorldCup2022_Teams2.begin(), league.WorldCup2022_Teams2.end(),
                           restarted.WorldCup2022_Teams2.begin()));
    EXPECT_TRUE(std::equal(league.WorldCup2022_Teams3.begin(), league.WorldCup2022_Teams3.end(),
                           restarted.WorldCup2022_Teams3.begin()));
    EXPECT_EQ(restarted.WorldCup2022_TeamID1, league.WorldCup2022_TeamID1);
    EXPECT_EQ(restarted.WorldCup2022_TeamID2, league.WorldCup2022_TeamID2);
}

TEST_F(WorldCupTest, StoredCupWithAValueNoCupHoldsIsDroppedWithOneLogLine) {
    struct Case {
        const char* key;
        std::int32_t value;
    };
    // Team ids must lie in 0 to 31 and the level in 0 to 4. The cup is at level 1 when it is
    // changed, so the entries of Teams3 and Teams4 show that stages not yet reached are checked
    // for range too.
    const Case cases[] = {
        {"WorldCup2022_Teams1-3", 32},     {"WorldCup2022_Teams2-7", -1},
        {"WorldCup2022_Teams3-0", 99999},  {"WorldCup2022_Teams4-1", 40},
        {"WorldCup2022_PlayerTeamID", 32}, {"WorldCup2022_PlayerTeamID", -5},
        {"WorldCup2022_Level", 5},         {"WorldCup2022_Level", -1},
    };
    for (const auto& c : cases) {
        // Empties the store so that a case starts without the keys and values of the one before.
        store.DeleteAll();
        NewCup(6);
        PlayResult(1, 0);
        store.SetInt(c.key, c.value);
        log.Clear();

        LeagueControl loaded{&store};
        loaded.m_Log = &log;
        loaded.LoadData();

        EXPECT_FALSE(loaded.HaveSavedWorldCup2022) << c.key;
        // Dropping a cup resets the loaded object to an empty one, not just its flag, so no part
        // of the rejected values remains in it.
        EXPECT_EQ(loaded.WorldCup2022_Level, 0) << c.key;
        EXPECT_EQ(loaded.WorldCup2022_PlayerTeamID, 0) << c.key;
        EXPECT_EQ(loaded.WorldCup2022_Teams1, List(16, 0)) << c.key;
        EXPECT_EQ(loaded.WorldCup2022_Teams2[1], 0) << c.key;
        ASSERT_EQ(log.Lines().size(), 1u) << c.key;
        EXPECT_NE(log.Lines()[0].find(std::string(c.key) + " = " + std::to_string(c.value)),
                  std::string::npos)
            << log.Lines()[0];
    }
}

/// A cup of team 5 as the draw and four results could have left it, stored at `level`: 5 beat
/// 0 and went on at entry 0 of every stage; each other pair sent a team of its own on.
void StoreCup(LeagueControl& l, std::int32_t level) {
    l.HaveSavedWorldCup2022 = true;
    l.WorldCup2022_Level = level;
    l.WorldCup2022_PlayerTeamID = 5;
    l.WorldCup2022_Teams1 = {5, 0, 2, 4, 6, 9, 11, 13, 15, 18, 20, 22, 25, 27, 29, 31};
    // Here the first team of each pair goes through: 5 from 5 and 0, 2 from 2 and 4, 6 from 6 and
    // 9, down to 5 and 15 in the final. Later stages are filled whatever the level, so a test can
    // pick any level without other changes.
    l.WorldCup2022_Teams2 = {5, 2, 6, 11, 15, 20, 25, 29};
    l.WorldCup2022_Teams3 = {5, 6, 15, 25};
    l.WorldCup2022_Teams4 = {5, 15};
    l.SaveData();
}

bool HoldsAWorldCupKey(const kl::SettingsStore& store) {
    for (const auto& [key, value] : store.Values())
        if (key.rfind("WorldCup2022_", 0) == 0 || key == "HaveSavedWorldCup2022") return true;
    return false;
}

// Values in range that no draw and results could have made must not reach the bracket: the
// person's team missing from its stage gave "Iran vs" and a Play that did nothing; a file with
// only the flag opened a cup of sixteen Qatars.
TEST_F(WorldCupTest, AStoredCupNoDrawCouldHaveMadeIsDroppedWithOneLine) {
    using Value = kl::SettingsStore::Value;
    struct Case {
        const char* what;
        std::int32_t level;  // of the stored cup; -1: a store holding only the flag
        std::vector<std::pair<std::string, Value>> edits;
        std::string why;
    };
    // The reason names the first rule broken. With only the flag stored every team reads as 0, so
    // the player's team does match entry 0 and the repeat at entry 1 is reported. Entry 3 of the
    // quarter-finals must come from entries 6 and 7 of the last 16. Putting 0 at Teams2-0 is a
    // possible winner of the pair 5 and 0, so that cup is rejected only because team 5 is missing
    // from its stage.
    const Case cases[] = {
        {"only the flag",
         -1,
         {},
         "WorldCup2022_Teams1-1 = 0: the same team as WorldCup2022_Teams1-0"},
        {"the person's team not first",
         0,
         {{"WorldCup2022_PlayerTeamID", 9}},
         "WorldCup2022_Teams1-0 = 5: must be the person's team, WorldCup2022_PlayerTeamID = 9"},
        {"a team twice in the last 16",
         0,
         {{"WorldCup2022_Teams1-15", 29}},
         "WorldCup2022_Teams1-15 = 29: the same team as WorldCup2022_Teams1-14"},
        {"a quarter-finalist from another pair",
         1,
         {{"WorldCup2022_Teams2-3", 15}},
         "WorldCup2022_Teams2-3 = 15: must be a team of its pair, WorldCup2022_Teams1-6 = 11 or "
         "WorldCup2022_Teams1-7 = 13"},
        {"the person's team not in the stage in play",
         1,
         {{"WorldCup2022_Teams2-0", 0}},
         "WorldCup2022_PlayerTeamID = 5: the team is not among WorldCup2022_Teams2-0 to "
         "WorldCup2022_Teams2-7, the stage of WorldCup2022_Level = 1"},
        {"a final never drawn",
         3,
         {{"WorldCup2022_Teams4-0", 0}, {"WorldCup2022_Teams4-1", 0}},
         "WorldCup2022_Teams4-0 = 0: must be a team of its pair, WorldCup2022_Teams3-0 = 5 or "
         "WorldCup2022_Teams3-1 = 6"},
        {"played out without the person's team",
         4,
         {{"WorldCup2022_Teams4-0", 6}},
         "WorldCup2022_PlayerTeamID = 5: the team is not among WorldCup2022_Teams4-0 to "
         "WorldCup2022_Teams4-1, the stage of WorldCup2022_Level = 4"},
        {"a level as a text",
         2,
         {{"WorldCup2022_Level", std::string("2")}},
         R"(WorldCup2022_Level = "2": a text, not a number)"},
        {"a flag of 2",
         2,
         {{"HaveSavedWorldCup2022", 2}},
         "HaveSavedWorldCup2022 = 2: must be 0 or 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        if (c.level < 0)
            store.SetInt("HaveSavedWorldCup2022", 1);
        else
            StoreCup(league, c.level);
        // Applied after the cup is stored, because its save would write over them. A text goes in
        // through SetString, so a number's key can hold the wrong type.
        for (const auto& [key, value] : c.edits) {
            if (const auto* n = std::get_if<std::int32_t>(&value))
                store.SetInt(key, *n);
            else
                store.SetString(key, std::get<std::string>(value));
        }
        log.Clear();

        LeagueControl loaded{&store};
        loaded.m_Log = &log;
        loaded.LoadData();

        // Compares the complete list of lines, so a second line or different wording fails as
        // well.
        EXPECT_EQ(
            std::vector<std::string>(log.Lines().begin(), log.Lines().end()),
            std::vector<std::string>{"World Cup: " + c.why + "; the saved World Cup is dropped"});
        EXPECT_FALSE(loaded.HaveSavedWorldCup2022);
        EXPECT_EQ(loaded.WorldCup2022_Level, 0);
        EXPECT_EQ(loaded.WorldCup2022_PlayerTeamID, 0);
        EXPECT_EQ(loaded.WorldCup2022_Teams1, List(16, 0));
        // Loading takes the rejected keys out of the store itself, not just out of the loaded
        // object.
        EXPECT_FALSE(HoldsAWorldCupKey(store)) << "the next save leaves no cup behind";
        // The same object loads again from the store that now has no cup. The count stays at 1, so
        // an absent cup is not reported.
        loaded.LoadData();
        EXPECT_EQ(log.Lines().size(), 1u) << "the main menu's load finds nothing to drop";
    }
}

// Whatever the results, the cup the game saves loads again as it is, at every stage.
TEST_F(WorldCupTest, EveryCupTheGameSavesLoadsWithoutALine) {
    struct Case {
        const char* what;
        std::vector<std::array<std::int32_t, 2>> results;
    };
    // The four cases cover a cup at level 0, one in play, one at level 4 and one closed with its
    // flag at 0. In the new cup the later stages are still zeros, which must pass as long as the
    // level has not reached them.
    const Case cases[] = {
        {"new", {}},
        {"through with wins and draws", {{2, 1}, {1, 1}, {0, 0}}},
        {"champion", {{2, 1}, {1, 1}, {0, 0}, {3, 2}}},
        {"closed by a loss in the quarter-final", {{1, 0}, {0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.DeleteAll();
        NewCup(12);
        for (const auto& [own, other] : c.results)
            PlayResult(own, other);
        log.Clear();
        LeagueControl loaded{&store};
        loaded.m_Log = &log;
        loaded.LoadData();
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        EXPECT_EQ(loaded.HaveSavedWorldCup2022, league.HaveSavedWorldCup2022);
        EXPECT_EQ(loaded.WorldCup2022_Level, league.WorldCup2022_Level);
        // The lists of a closed cup are loaded too: the quarter-final loss leaves the flag false,
        // yet its last 16 must come back.
        EXPECT_EQ(loaded.WorldCup2022_Teams1, league.WorldCup2022_Teams1);
    }
}

// A cup kept in play after a loss, the person's team carried on to the next stage, is one the
// rules can make too: it resumes.
TEST_F(WorldCupTest, ACupCarriedOnAfterALossStaysValid) {
    NewCup(12);
    PlayResult(1, 0);
    // The loss clears the flag and leaves the level at 1, so the lines below set both by hand
    // before the next stage is built.
    Record({0, 3});
    league.HaveSavedWorldCup2022 = true;
    ++league.WorldCup2022_Level;
    // Must follow the raised level: at level 2 it builds Teams3 from Teams2. It carries the
    // player's team on without looking at the score.
    league.CalculateNextLevel_WorldCup2022();
    league.SaveData();

    LeagueControl loaded{&store};
    loaded.m_Log = &log;
    log.Clear();
    loaded.LoadData();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(loaded.HaveSavedWorldCup2022);
    EXPECT_EQ(loaded.WorldCup2022_Level, 2);
    // The player stands at entry 0 of the semi-final, so the opponent is entry 1. No next match is
    // calculated after the load, so the load itself must find it.
    EXPECT_EQ(loaded.WorldCup2022_TeamID2, league.WorldCup2022_Teams3[1]);
}

// The match ids are not stored; after a restart the bracket must still show the real pairing,
// after the final too (it showed the person's team against team 0).
TEST_F(WorldCupTest, AfterARestartTheCupKnowsThePairingOfTheStageInPlayOrOfTheFinal) {
    // One opponent for each level of the stored cup: entry 1 of its four stages, and the final's
    // 15 again once the cup is played out. Calculating the next match changes nothing at that last
    // level, so the final's pairing has to come out of the load.
    const std::int32_t opponents[] = {0, 2, 6, 15, 15};
    for (std::int32_t level = 0; level <= LeagueControl::kLevelDone; ++level) {
        store.DeleteAll();
        StoreCup(league, level);
        LeagueControl restarted{&store};
        restarted.LoadData();
        EXPECT_EQ(restarted.WorldCup2022_TeamID1, 5) << "level " << level;
        EXPECT_EQ(restarted.WorldCup2022_TeamID2, opponents[level]) << "level " << level;
    }
}

TEST_F(WorldCupTest, SeveralBadStoredValuesGiveOneLineNamingTheFirst) {
    NewCup(6);
    store.SetInt("WorldCup2022_Teams1-9", 64);
    store.SetInt("WorldCup2022_Teams4-0", -2);
    // Loads into the league that made the cup, so the load must also clear a flag that is set in
    // memory.
    league.LoadData();
    EXPECT_FALSE(league.HaveSavedWorldCup2022);
    // The log is not cleared before this, so a count of 1 also shows that making and saving the
    // cup logged nothing.
    ASSERT_EQ(log.Lines().size(), 1u);
    // The entry of Teams1 is named because it comes before Teams4 in the order of checking.
    EXPECT_NE(log.Lines()[0].find("WorldCup2022_Teams1-9 = 64"), std::string::npos)
        << log.Lines()[0];
}

TEST_F(WorldCupTest, StoredCupWithEveryValueInRangeLoadsWithoutALogLine) {
    // 31 is the highest valid team id, and the four draws below take it to level 4, the highest
    // valid level, so both upper limits are shown to be accepted.
    NewCup(31);
    for (int i = 0; i < 4; ++i)
        PlayResult(1, 1);
    LeagueControl loaded{&store};
    loaded.m_Log = &log;
    log.Clear();
    loaded.LoadData();
    EXPECT_TRUE(loaded.HaveSavedWorldCup2022);
    EXPECT_EQ(loaded.WorldCup2022_Level, 4);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
