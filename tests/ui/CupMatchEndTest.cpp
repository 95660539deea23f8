#include <gtest/gtest.h>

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

/// A lost cup match in the match scene: the end screen stays until the player leaves it.
class CupMatchEndTest : public CupScreensFixture {
protected:
    void LoseMatch() {
        StartMenu(false, "Scene1");
        SeedCup(1);
        Profile().MatchType = MatchTypes::WorldCup2022;
        Screen<GameControl>().m_PlayersScore = {0, 1};
        UIControl::Show(Screens().m_MatchEndMenuUI);
        Frames(1);
        m_LoadsBeforeNext = SceneLoads();
        Screen<MatchEndMenuUI>().Next();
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

}  // namespace
