/*
 * Clicks through the friendly-match team choice and checks that the picks reach the profile and
 * survive hiding the screen. Both panels start at team 0 and their arrows step through the teams,
 * wrapping at the ends. The tests go through the real widgets by path and then read the profile,
 * the panels and the screen registry.
 */
#include "ui/FreindlyTeamMenuUI.h"

#include <gtest/gtest.h>

#include "ui/MatchSetupFixture.h"
#include "ui/TeamSelectPanel.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::UI::UIControl;

// One way out of the screen. The target is a pointer to a registry field, so it is resolved
// against the live registry when the test runs, not when the table is built.
struct LeaveCase {
    const char* name;
    const char* control;
    kl::Object* UIControl::*target;
};

class FriendlyLeaves : public MatchSetupFixture, public ::testing::WithParamInterface<LeaveCase> {};

// Either way out stores both picks; the profile held another pairing before.
TEST_P(FriendlyLeaves, StoresBothPicksAsTheMatchSides) {
    StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    Profile().Team1ID = 8;
    Profile().Team2ID = 12;
    ShowFriendly();
    kl::Object* friendly = Screens().m_FriendlyTeamMenuUI;
    for (int i = 0; i < 3; ++i)
        Click(friendly, "Team1Panel/Arrows/BtnRight");
    // One step left from team 0 wraps round to 31, while three steps right on the other side give
    // 3. The stored 8 and 12 play no part.
    Click(friendly, "Team2Panel/Arrows/BtnLeft");

    Click(friendly, GetParam().control);
    EXPECT_EQ(Profile().Team1ID, 3);
    EXPECT_EQ(Profile().Team2ID, 31);
    EXPECT_FALSE(friendly->ActiveSelf());
    EXPECT_TRUE((Screens().*GetParam().target)->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Controls, FriendlyLeaves,
                         ::testing::Values(LeaveCase{"Back", "BtnBack", &UIControl::m_MainMenuUI},
                                           LeaveCase{"Next", "BtnNext",
                                                     &UIControl::m_MatchItemsMenuUI}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchSetupFixture, FriendlyChoiceKeepsItsPicksWhenShownAgain) {
    StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    ShowFriendly();
    kl::Object* friendly = Screens().m_FriendlyTeamMenuUI;
    Click(friendly, "Team2Panel/Arrows/BtnRight");
    Click(friendly, "BtnBack");
    // Goes back from the main menu without reloading the scene, so the panels must still hold 0
    // and 1.
    UIControl::Go(Screens().m_MainMenuUI, friendly);
    Frames(1);
    EXPECT_EQ(Friendly().m_TeamPanels[0]->TeamNum, 0);
    EXPECT_EQ(Friendly().m_TeamPanels[1]->TeamNum, 1);
}

TEST_F(MatchSetupFixture, FriendlyCoinControlOpensTheCoinMenuOverTheChoice) {
    kl::Object& coins = StandIn(&UIControl::m_CoinMenuUI, "CoinMenuUI");
    ShowFriendly();
    Click(Screens().m_FriendlyTeamMenuUI, "CoinPanel/BtnAddCoin");
    EXPECT_TRUE(coins.ActiveSelf());
    EXPECT_TRUE(Screens().m_FriendlyTeamMenuUI->ActiveSelf());
}

}  // namespace
