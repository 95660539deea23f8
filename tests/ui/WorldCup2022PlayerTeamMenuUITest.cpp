/*
 * Covers the screen where the player picks a team for a new cup. A test shows the screen, moves
 * the embedded team picker, and then presses next, back or the escape key. Next must create and
 * store the cup and open the bracket with the new draw; leaving must not create one.
 */
#include "ui/WorldCup2022PlayerTeamMenuUI.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "platform/widgets/Image.h"
#include "profile/MatchTypes.h"
#include "ui/CupScreensFixture.h"
#include "ui/TeamSelectPanel.h"
#include "ui/WorldCup2022GraphMenuUI.h"

namespace {

using Brivo::Kickline::UI::UIControl;
using Brivo::Kickline::UI::WorldCup2022GraphMenuUI;
using Brivo::Kickline::UI::WorldCup2022PlayerTeamMenuUI;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

class CupTeamChoiceTest : public CupScreensFixture {
protected:
    WorldCup2022PlayerTeamMenuUI& Choice() { return Screen<WorldCup2022PlayerTeamMenuUI>(); }
    void ShowChoice() {
        // Set before the screen is shown, because the team picker works only for some match types
        // and stays idle for the others.
        Profile().MatchType = MatchTypes::WorldCup2022;
        UIControl::Show(Screens().m_WorldCup2022PlayerTeamMenuUI);
        Frames(1);
    }
};

TEST_F(CupTeamChoiceTest, NextStoresANewCupForThePickedTeamAndOpensTheBracket) {
    StartMenu();
    ShowChoice();
    // The presses below go through this pointer, so a missing panel ends the test here.
    ASSERT_NE(Choice().m_TeamPanel, nullptr);
    // Seven presses from the first team, index 0, reach index 7.
    for (int i = 0; i < 7; ++i)
        Choice().m_TeamPanel->BtnRight();
    Choice().BtnNext();
    EXPECT_EQ(League().WorldCup2022_PlayerTeamID, 7);
    EXPECT_TRUE(League().HaveSavedWorldCup2022);
    EXPECT_EQ(Store().GetInt("HaveSavedWorldCup2022"), 1) << "saved at once";
    EXPECT_EQ(Store().GetInt("WorldCup2022_PlayerTeamID"), 7);
    EXPECT_FALSE(Screens().m_WorldCup2022PlayerTeamMenuUI->ActiveSelf());
    EXPECT_TRUE(Screens().m_WorldCup2022GraphMenuUI->ActiveSelf());

    // The new bracket: team 7 first, against team 0, the first team the draw takes.
    Frames(1);
    const auto& bracket = Screen<WorldCup2022GraphMenuUI>();
    EXPECT_EQ(bracket.ChartTeamFlags[0]->sprite, Flag(7));
    EXPECT_EQ(bracket.ChartTeamFlags[1]->sprite, Flag(0));
    EXPECT_EQ(bracket.ChartTeamFlags[16]->sprite, "") << "no quarter-finalist yet";
    EXPECT_EQ(bracket.TeamLogos[0]->sprite, Flag(7));
    EXPECT_EQ(bracket.TeamLogos[1]->sprite, Flag(0));
}

TEST_F(CupTeamChoiceTest, BackAndEscapeReturnToTheMainMenuWithoutACup) {
    // Both ways out run through the same checks, each after a new start.
    for (const bool escape : {false, true}) {
        StartMenu();
        kl::Object& menu = StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
        ShowChoice();
        if (escape)
            TapKey(SDLK_ESCAPE);
        else
            Choice().BtnBack();
        EXPECT_TRUE(menu.ActiveSelf()) << escape;
        EXPECT_FALSE(Screens().m_WorldCup2022PlayerTeamMenuUI->ActiveSelf()) << escape;
        // Choosing a team is not enough: until next is pressed, no cup may be marked as saved.
        EXPECT_FALSE(League().HaveSavedWorldCup2022) << escape;
    }
}

}  // namespace
