/*
 * Runs the World Cup inside a whole KicklineGame built on test services, from the draw through the
 * match scene and back to the menu. NewCup draws and stores a cup; the next match's two team IDs
 * then go from the league into the profile, Scene1 is started, and after the end menu's Next the
 * result shows in the league and the store. The running match is reached through the static
 * GameControl::m_Main, so it is read only after Start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/KicklineGame.h"
#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsStore.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "tournament/LeagueControl.h"
#include "ui/MatchEndMenuUI.h"

namespace Brivo::Kickline::Catalog {
namespace {

/// The whole game with test services, for the cup as the game wires it.
class WorldCupGameTest : public ::testing::Test {
protected:
    static std::unique_ptr<App::KicklineGame> Game(unsigned seed) {
        App::KicklineGame::Options options;
        options.assetsDir = KL_TEST_ASSETS_DIR;
        return std::make_unique<App::KicklineGame>(kl::Services::ForTests(seed), options);
    }
    /// A new cup for `team` as the team choice starts it.
    static void NewCup(App::KicklineGame& game, std::int32_t team) {
        // Order counts: the player's team is set before the draw, CalculateNextMatch_WorldCup2022
        // needs the drawn lists to pair the next two teams, and the flag must be true before
        // SaveData or the store would say there is no cup.
        LeagueControl& league = game.League();
        league.WorldCup2022_PlayerTeamID = team;
        league.CreateWorldCup2022();
        league.CalculateNextMatch_WorldCup2022();
        league.HaveSavedWorldCup2022 = true;
        league.SaveData();
    }
    /// The cup's next match played to `own`-`other` in the match scene, then its Next control.
    void PlayCupMatch(std::int32_t own, std::int32_t other) {
        DataStorage& profile = game->Profile();
        profile.MatchType = MatchTypes::WorldCup2022;
        profile.Team1ID = game->League().WorldCup2022_TeamID1;
        profile.Team2ID = game->League().WorldCup2022_TeamID2;
        game->Start("Scene1");
        game->Engine().Frame(1.0 / 60);
        auto* control = Gameplay::GameControl::m_Main.Get();
        // A failed ASSERT_NE returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_NE(control, nullptr);
        // The score is set directly instead of being played. Index 0 is the person's side, so 2
        // and 1 is a win, 0 and 1 a loss.
        control->m_PlayersScore = {own, other};
        auto* end = game->Engine().ActiveScene()->FindComponent<UI::MatchEndMenuUI>();
        ASSERT_NE(end, nullptr);
        end->Next();
        game->Engine().Frame(1.0 / 60);
    }
    kl::SettingsStore& Store() { return game->Engine().Ctx().store(); }

    std::unique_ptr<App::KicklineGame> game = Game(11);
};

TEST_F(WorldCupGameTest, TheSeedOfTheRunDecidesTheDraw) {
    auto again = Game(11);
    auto other = Game(12);
    NewCup(*game, 9);
    NewCup(*again, 9);
    NewCup(*other, 9);
    // Team and calls are the same in all three games, so only the seed can make the draws differ.
    EXPECT_EQ(game->League().WorldCup2022_Teams1, again->League().WorldCup2022_Teams1);
    EXPECT_NE(game->League().WorldCup2022_Teams1, other->League().WorldCup2022_Teams1);
}

TEST_F(WorldCupGameTest, DumpShowsTheCup) {
    NewCup(*game, 9);
    const auto league = game->Dump()["league"];
    EXPECT_EQ(league["HaveSavedWorldCup2022"], true);
    EXPECT_EQ(league["WorldCup2022_Level"], 0);
    EXPECT_EQ(league["WorldCup2022_PlayerTeamID"], 9);
    EXPECT_EQ(league["WorldCup2022_TeamID1"], 9);
    // 0 is an ordinary team number, the range being 0 to 31, so this is an opponent and not an
    // empty place.
    EXPECT_EQ(league["WorldCup2022_TeamID2"], 0);
    EXPECT_EQ(league["WorldCup2022_Teams1"].get<std::vector<std::int32_t>>(),
              game->League().WorldCup2022_Teams1);
    // After NewCup the later lists have just the entries their stage uses, not the 16 a new
    // LeagueControl starts with.
    EXPECT_EQ(league["WorldCup2022_Teams2"].size(), 8u);
    EXPECT_EQ(league["WorldCup2022_Teams3"].size(), 4u);
    EXPECT_EQ(league["WorldCup2022_Teams4"].size(), 2u);
    EXPECT_EQ(league["WorldCup2022_Eliminated"], false);
}

TEST_F(WorldCupGameTest, AWonCupMatchGoesBackToTheBracketOneStageOn) {
    NewCup(*game, 9);
    PlayCupMatch(2, 1);
    const LeagueControl& league = game->League();
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "MainMenu");
    EXPECT_FALSE(league.WorldCup2022_Eliminated);
    EXPECT_EQ(league.WorldCup2022_Level, 1);
    // The person's team takes entry 0 as winner of the first pair; entry 1 is already set as its
    // next opponent.
    EXPECT_EQ(league.WorldCup2022_Teams2[0], 9);
    EXPECT_EQ(league.WorldCup2022_TeamID2, league.WorldCup2022_Teams2[1]);
    EXPECT_EQ(Store().GetInt("WorldCup2022_Level"), 1);
    EXPECT_EQ(Store().GetInt("HaveSavedWorldCup2022"), 1);
}

TEST_F(WorldCupGameTest, ALostCupMatchClosesTheStoredCup) {
    NewCup(*game, 9);
    PlayCupMatch(0, 1);
    const LeagueControl& league = game->League();
    EXPECT_TRUE(league.WorldCup2022_Eliminated);
    EXPECT_FALSE(league.HaveSavedWorldCup2022);
    EXPECT_EQ(league.WorldCup2022_Level, 0);
    EXPECT_FALSE(game->Profile().PlayedCupMatch) << "the main menu itself comes next";
    // The fallback of -1 shows that the key was written as 0 and not just left out.
    EXPECT_EQ(Store().GetInt("HaveSavedWorldCup2022", -1), 0);

    // After a restart the World Cup starts from a new team choice.
    LeagueControl restarted{&Store()};
    restarted.LoadData();
    EXPECT_FALSE(restarted.HaveSavedWorldCup2022);
}

// The fault a player met: an idle person's cup match ended level and a draw went through, so a
// whole cup was won without a key. Now it is played out on the pitch and the idle person,
// whose kicks are never taken, goes out, whatever the seed.
TEST_F(WorldCupGameTest, AnIdlePersonsLevelCupMatchIsLostOnPenalties) {
    for (unsigned seed : {1u, 2u, 3u}) {
        game = Game(seed);
        NewCup(*game, 9);
        DataStorage& profile = game->Profile();
        profile.MatchType = MatchTypes::WorldCup2022;
        profile.DifficultyLevel = 2;
        profile.Team1ID = game->League().WorldCup2022_TeamID1;
        profile.Team2ID = game->League().WorldCup2022_TeamID2;
        game->Start("Scene1");
        auto* control = Gameplay::GameControl::m_Main.Get();
        ASSERT_NE(control, nullptr);
        // Up to 18000 frames, 300 seconds of game time at 60 a second, so a match that never ends
        // fails the check below instead of hanging the test.
        for (int i = 0; i < 60 * 300 && control->m_GameState != Gameplay::GameControl::kStateOver;
             ++i)
            game->Engine().Frame(1.0 / 60);
        ASSERT_EQ(control->m_GameState, Gameplay::GameControl::kStateOver) << "seed " << seed;
        // Penalties are kept apart from the score: it stays 0-0 although Winner gives 1, the
        // opponent's index.
        EXPECT_EQ(control->m_PlayersScore, (std::array<std::int32_t, 2>{0, 0})) << "seed " << seed;
        EXPECT_TRUE(control->m_Shootout.Decided()) << "seed " << seed;
        EXPECT_EQ(control->Winner(), 1) << "seed " << seed;
        game->Engine().ActiveScene()->FindComponent<UI::MatchEndMenuUI>()->Next();
        game->Engine().Frame(1.0 / 60);
        EXPECT_TRUE(game->League().WorldCup2022_Eliminated) << "seed " << seed;
        EXPECT_FALSE(game->League().HaveSavedWorldCup2022) << "seed " << seed;
    }
}

TEST(WorldCupStartUpTest, ABadStoredCupIsDroppedWithALogLineAndTheMenuRuns) {
    auto services = kl::Services::ForTests(11);
    // Stored before the game is built, since the cup is read during construction: the checks right
    // after it already see the result.
    services.store->SetInt("HaveSavedWorldCup2022", 1);
    services.store->SetInt("WorldCup2022_Level", 2);
    // 250 is above the highest team number, 31. The log line names this entry, and the whole cup
    // goes with it, the stored level 2 included.
    services.store->SetInt("WorldCup2022_Teams1-4", 250);
    App::KicklineGame::Options options;
    options.assetsDir = KL_TEST_ASSETS_DIR;
    App::KicklineGame game(std::move(services), options);
    EXPECT_FALSE(game.League().HaveSavedWorldCup2022);
    EXPECT_EQ(game.League().WorldCup2022_Level, 0);
    EXPECT_TRUE(game.Engine().Ctx().log().Contains(
        "World Cup: WorldCup2022_Teams1-4 = 250: must be 0 to 31; the saved World Cup is "
        "dropped"));

    // The main menu's loader reads the cup again and shows what is left of it.
    game.Profile().MatchType = MatchTypes::WorldCup2022;
    game.Start("MainMenu");
    // The flag must still be false after the menu has run, so the dropped cup does not come back
    // from the store.
    for (int i = 0; i < 5; ++i)
        game.Engine().Frame(1.0 / 60);
    EXPECT_FALSE(game.League().HaveSavedWorldCup2022);
    EXPECT_FALSE(game.Dump()["league"]["HaveSavedWorldCup2022"]);
}

}  // namespace
}  // namespace Brivo::Kickline::Catalog
