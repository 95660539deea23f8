#include <gtest/gtest.h>

#include <array>
#include <cstdint>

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

}  // namespace
