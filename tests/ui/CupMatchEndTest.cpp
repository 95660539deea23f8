#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "gameplay/GameControl.h"
#include "platform/widgets/Text.h"
#include "profile/MatchTypes.h"
#include "ui/CupScreensFixture.h"
#include "ui/MatchEndMenuUI.h"
#include "ui/WorldCup2022EliminateMenuUI.h"

namespace {

using Brivo::Kickline::Gameplay::GameControl;
using Brivo::Kickline::UI::MatchEndMenuUI;
using Brivo::Kickline::UI::UIControl;
using Brivo::Kickline::UI::WorldCup2022EliminateMenuUI;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

/// A cup match in the match scene and its end screen's Next: a lost one leaves the elimination
/// screen up until the player leaves it.
class CupMatchEndTest : public CupScreensFixture {
protected:
    /// The match of `level` ended `score`; Next pressed, and no frame run yet.
    void PressNext(std::int32_t level, std::array<std::int32_t, 2> score) {
        StartMenu(false, "Scene1");
        SeedCup(level);
        Profile().MatchType = MatchTypes::WorldCup2022;
        Screen<GameControl>().m_PlayersScore = score;
        UIControl::Show(Screens().m_MatchEndMenuUI);
        Frames(1);
        m_LoadsBeforeNext = SceneLoads();
        Screen<MatchEndMenuUI>().Next();
    }
    void LoseMatch() {
        PressNext(1, {0, 1});
        Frames(1);
    }
    int m_LoadsBeforeNext = 0;
};

TEST_F(CupMatchEndTest, ALostCupMatchLeavesTheEliminationScreenShown) {
    LoseMatch();
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "Scene1");
    EXPECT_EQ(SceneLoads(), m_LoadsBeforeNext);
    EXPECT_TRUE(Screens().m_WorldCup2022EliminateMenuUI->ActiveSelf());
    EXPECT_FALSE(Screens().m_MatchEndMenuUI->ActiveSelf());
    EXPECT_EQ(Screen<WorldCup2022EliminateMenuUI>().m_WinText->text, "You are out of the cup!");
    EXPECT_FALSE(Profile().PlayedCupMatch) << "the next main menu must not forward to the bracket";
    EXPECT_TRUE(League().WorldCup2022_Eliminated);
    EXPECT_FALSE(League().HaveSavedWorldCup2022) << "a lost match ends the cup";
    EXPECT_EQ(Store().GetInt("HaveSavedWorldCup2022", -1), 0);
}

TEST_F(CupMatchEndTest, ExitFromTheEliminationScreenLoadsTheMainMenu) {
    LoseMatch();
    // Counted after the loss, so exactly one load must come from Exit.
    const int loads = SceneLoads();
    Screen<WorldCup2022EliminateMenuUI>().BtnExit();
    Frames(1);
    EXPECT_EQ(SceneLoads(), loads + 1);
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "MainMenu");
    EXPECT_FALSE(Profile().PlayedCupMatch);
}

// The final won: the cup's end screen shows the title over the match end, then the main menu
// comes, forwarding to the bracket after the final.
TEST_F(CupMatchEndTest, AWonFinalShowsTheTitleThenTheMainMenu) {
    PressNext(3, {2, 1});
    EXPECT_TRUE(Screens().m_WorldCup2022EliminateMenuUI->ActiveSelf());
    EXPECT_FALSE(Screens().m_MatchEndMenuUI->ActiveSelf());
    EXPECT_EQ(Screen<WorldCup2022EliminateMenuUI>().m_WinText->text,
              "Well done! You are the champion!");
    EXPECT_EQ(League().WorldCup2022_Level, 4);
    EXPECT_TRUE(League().HaveSavedWorldCup2022);
    EXPECT_EQ(Store().GetInt("WorldCup2022_Level"), 4) << "saved";
    EXPECT_TRUE(Profile().PlayedCupMatch);
    Frames(1);
    EXPECT_EQ(SceneLoads(), m_LoadsBeforeNext + 1);
    EXPECT_EQ(game->Engine().ActiveScene()->Name(), "MainMenu");
}

// A level match decided on penalties: the end screen says so with the shoot-out's score, and
// the cup goes on only for the shoot-out's winner.
TEST_F(CupMatchEndTest, ALevelMatchGoesToTheShootoutsWinnerAndItsEndScreenSaysSo) {
    struct Case {
        const char* what;
        std::string kicks;
        std::string result;
        std::string penalties;
        bool out;
    };
    const Case cases[] = {
        {"won 4-3 on penalties", "oooxooxoox", " win on penalties", "(pens 4 – 3)", false},
        {"lost 3-4 on penalties", "ooooxooox", " win on penalties", "(pens 3 – 4)", true},
        {"lost in sudden death", "ooooooooooxo", " win on penalties", "(pens 5 – 6)", true},
    };
    for (const Case& c : cases) {
        StartMenu(false, "Scene1");
        SeedCup(1);
        Profile().MatchType = MatchTypes::WorldCup2022;
        auto& gc = Screen<GameControl>();
        gc.m_PlayersScore = {1, 1};
        for (const char k : c.kicks)
            gc.m_Shootout.Record(k == 'o');
        ASSERT_TRUE(gc.m_Shootout.Decided()) << c.what;
        UIControl::Show(Screens().m_MatchEndMenuUI);
        Frames(1);
        auto& end = Screen<MatchEndMenuUI>();
        EXPECT_NE(end.ResultText->text.find(c.result), std::string::npos)
            << c.what << ": " << end.ResultText->text;
        EXPECT_EQ(end.PenaltiesText->text, c.penalties) << c.what;
        EXPECT_EQ(end.TeamScores[0]->text, "1") << c.what;
        EXPECT_EQ(end.TeamScores[1]->text, "1") << c.what;
        end.Next();
        Frames(1);
        EXPECT_EQ(League().WorldCup2022_Eliminated, c.out) << c.what;
        EXPECT_EQ(League().HaveSavedWorldCup2022, !c.out) << c.what;
        EXPECT_EQ(Profile().PlayedCupMatch, !c.out) << c.what;
        EXPECT_EQ(League().WorldCup2022_Level, c.out ? 1 : 2) << c.what;
    }
}

// A match won on goals or drawn with no shoot-out shows no penalties line.
TEST_F(CupMatchEndTest, NoShootoutNoPenaltiesLine) {
    for (const auto score :
         {std::array<std::int32_t, 2>{2, 1}, std::array<std::int32_t, 2>{0, 0}}) {
        StartMenu(false, "Scene1");
        Screen<GameControl>().m_PlayersScore = score;
        UIControl::Show(Screens().m_MatchEndMenuUI);
        Frames(1);
        EXPECT_EQ(Screen<MatchEndMenuUI>().PenaltiesText->text, "");
        EXPECT_EQ(Screen<MatchEndMenuUI>().ResultText->text.find("penalties"), std::string::npos);
    }
}

// A cup counts in the career when its final is won, and only then; it is saved with the profile.
TEST_F(CupMatchEndTest, OnlyAWonFinalCountsACupInTheCareer) {
    struct Case {
        std::int32_t level;
        std::array<std::int32_t, 2> score;
        std::int32_t cups;
    };
    for (const Case& c : {Case{3, {2, 1}, 1}, Case{3, {0, 1}, 0}, Case{2, {2, 1}, 0}}) {
        PressNext(c.level, c.score);
        EXPECT_EQ(Profile().Career.CupsWon(), c.cups) << "level " << c.level;
        EXPECT_NE(Store().GetString("Career").find("\"cupsWon\":" + std::to_string(c.cups)),
                  std::string::npos)
            << "level " << c.level;
        Profile().Career = {};
    }
}

}  // namespace
