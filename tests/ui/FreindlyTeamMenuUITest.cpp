#include "ui/FreindlyTeamMenuUI.h"

#include <gtest/gtest.h>

#include "gameplay/Player.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/MatchEndMenuUI.h"
#include "ui/MatchSetupFixture.h"
#include "ui/TeamSelectPanel.h"
#include "ui/UIControl.h"

namespace {

using Brivo::Kickline::Gameplay::Player;
using Brivo::Kickline::UI::MatchEndMenuUI;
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
    // The second picker starts at team 1: twice left wraps to the last team.
    for (int i = 0; i < 2; ++i)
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

// The path of a pick: the pickers, the profile's sides, the characters the match scene dresses
// and the names its end screen shows.
TEST_F(MatchSetupFixture, ThePicksAreTheTeamsTheMatchPlaysAndItsEndScreenNames) {
    ShowFriendly();
    kl::Object* friendly = Screens().m_FriendlyTeamMenuUI;
    for (int i = 0; i < 3; ++i)
        Click(friendly, "Team1Panel/Arrows/BtnRight");
    // The second picker starts at team 1: twice left wraps to the last team.
    for (int i = 0; i < 2; ++i)
        Click(friendly, "Team2Panel/Arrows/BtnLeft");
    Click(friendly, "BtnNext");
    ASSERT_EQ(Profile().Team1ID, 3);
    ASSERT_EQ(Profile().Team2ID, 31);

    game->Start("Scene1");
    Frames(1);
    const auto& teams = Catalogue().m_Teams;
    for (auto* player : game->Engine().ActiveScene()->FindComponents<Player>()) {
        const auto& team = teams[player->m_PlayerNumber == 1 ? 3 : 31];
        EXPECT_NE(player->GetObject().Find(team.Players[0].m_BodyPrefab.name), nullptr)
            << "side " << player->m_PlayerNumber << " wears " << team.Name;
    }
    UIControl::Show(Screens().m_MatchEndMenuUI);
    Frames(1);
    const auto& end = ScreenOf<MatchEndMenuUI>();
    EXPECT_EQ(end.TeamNames[0]->text, teams[3].Name);
    EXPECT_EQ(end.TeamNames[1]->text, teams[31].Name);
    EXPECT_EQ(end.TeamLogo1->sprite, teams[3].FlagImage);
    EXPECT_EQ(end.TeamLogo2->sprite, teams[31].FlagImage);
}

TEST_F(MatchSetupFixture, FriendlyChoiceKeepsItsPicksWhenShownAgain) {
    StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    ShowFriendly();
    kl::Object* friendly = Screens().m_FriendlyTeamMenuUI;
    Click(friendly, "Team2Panel/Arrows/BtnRight");
    Click(friendly, "BtnBack");
    UIControl::Go(Screens().m_MainMenuUI, friendly);
    Frames(1);
    EXPECT_EQ(Friendly().m_TeamPanels[0]->TeamNum, 0);
    EXPECT_EQ(Friendly().m_TeamPanels[1]->TeamNum, 2);
}

// A first friendly is two different teams, shown as such; the pairing stored earlier (here a team
// against itself, chosen on purpose) stays in the profile until the player leaves the screen.
TEST_F(MatchSetupFixture, TheFirstFriendlyIsTwoDifferentTeams) {
    StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    Profile().Team1ID = 5;
    Profile().Team2ID = 5;
    ShowFriendly();
    const auto& panels = Friendly().m_TeamPanels;
    const auto& teams = Catalogue().m_Teams;
    EXPECT_EQ(panels[0]->TeamNum, 0);
    EXPECT_EQ(panels[1]->TeamNum, 1);
    EXPECT_EQ(panels[0]->TeamTitle->text, teams[0].Name);
    EXPECT_EQ(panels[1]->TeamTitle->text, teams[1].Name);
    EXPECT_EQ(panels[1]->TeamIcon->sprite, teams[1].FlagImage);
    EXPECT_EQ(Profile().Team1ID, 5);
    EXPECT_EQ(Profile().Team2ID, 5);

    Click(Screens().m_FriendlyTeamMenuUI, "BtnNext");
    EXPECT_EQ(Profile().Team1ID, 0);
    EXPECT_EQ(Profile().Team2ID, 1);
}

TEST_F(MatchSetupFixture, FriendlyCoinControlOpensTheCoinMenuOverTheChoice) {
    kl::Object& coins = StandIn(&UIControl::m_CoinMenuUI, "CoinMenuUI");
    ShowFriendly();
    Click(Screens().m_FriendlyTeamMenuUI, "CoinPanel/BtnAddCoin");
    EXPECT_TRUE(coins.ActiveSelf());
    EXPECT_TRUE(Screens().m_FriendlyTeamMenuUI->ActiveSelf());
}

}  // namespace
