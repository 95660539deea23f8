/*
 * Covers the screen that ends a cup: the message it picks and where its exit button leads. The
 * message tests show the screen twice and change the champion flag in between, to prove that the
 * text is chosen once per scene. The exit test goes through the match types and compares scene
 * loads, saves and profile fields before and after the press.
 */
#include "ui/WorldCup2022EliminateMenuUI.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/Text.h"
#include "profile/MatchTypes.h"
#include "ui/CupScreensFixture.h"

namespace {

using Brivo::Kickline::UI::UIControl;
using Brivo::Kickline::UI::WorldCup2022EliminateMenuUI;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

class CupEndTest : public CupScreensFixture {
protected:
    WorldCup2022EliminateMenuUI& End() { return Screen<WorldCup2022EliminateMenuUI>(); }
    void ShowEnd() {
        // The frame after showing lets the screen's components run before a test reads them.
        UIControl::Show(Screens().m_WorldCup2022EliminateMenuUI);
        Frames(1);
    }
};

struct MessageCase {
    const char* scene;
    bool champion;
    const char* text;
};

class CupEndMessages : public CupEndTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CupEndMessages, ChampionOrEliminationMessageChosenOnceAndTheTitleSpent) {
    const auto& c = GetParam();
    StartMenu(false, c.scene);
    Profile().m_IsChampion = c.champion;
    ShowEnd();
    EXPECT_EQ(End().m_WinText->text, c.text);
    // Showing the message uses up the flag, so the title is not left in the profile.
    EXPECT_FALSE(Profile().m_IsChampion);

    // Shown again in the same scene: the message stays what it was.
    UIControl::Hide(Screens().m_WorldCup2022EliminateMenuUI);
    // The flag now says the opposite of the row. If the message were chosen again, \"You are the
    // champion\" would turn into \"out of the cup\", or the other way round.
    Profile().m_IsChampion = !c.champion;
    ShowEnd();
    EXPECT_EQ(End().m_WinText->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, CupEndMessages,
    ::testing::Values(MessageCase{"MainMenu", true, "Well done! You are the champion!"},
                      MessageCase{"MainMenu", false, "You are out of the cup!"},
                      MessageCase{"Scene1", false, "You are out of the cup!"},
                      MessageCase{"Scene2", true, "Well done! You are the champion!"}),
    [](const auto& info) {
        // Builds names such as Scene1Out and MainMenuChampion. The scene alone would not do, as
        // MainMenu occurs twice and test names must be unique.
        return std::string(info.param.scene) + (info.param.champion ? "Champion" : "Out");
    });

TEST_F(CupEndTest, ExitLeavesForTheMainMenuOnlyAfterATournamentMatch) {
    struct Case {
        int matchType;
        bool leaves;
    };
    for (const Case c :
         {Case{MatchTypes::WorldCup2022, true}, Case{MatchTypes::PersianLeague, true},
          Case{MatchTypes::PremierLeague, true}, Case{MatchTypes::LaLiga, true},
          Case{MatchTypes::Friendly, false}, Case{MatchTypes::DailyMatch, false}}) {
        // Starts outside the main menu, so that arriving there is visible in the name of the
        // active scene.
        StartMenu(false, "Scene1");
        Profile().MatchType = c.matchType;
        // Set for every type, so the outcome depends on the match type alone. The flag is cleared
        // on the way out and stays set when the exit does nothing.
        Profile().PlayedCupMatch = true;
        ShowEnd();
        const int loads = SceneLoads();
        const int saves = Store().SaveCount();
        End().BtnExit();
        Frames(1);
        EXPECT_EQ(SceneLoads(), loads + (c.leaves ? 1 : 0)) << c.matchType;
        EXPECT_EQ(game->Engine().ActiveScene()->Name(), c.leaves ? "MainMenu" : "Scene1");
        EXPECT_EQ(Profile().PlayedCupMatch, !c.leaves) << c.matchType;
        EXPECT_EQ(Profile().MatchType, c.matchType) << "the match type stays";
        EXPECT_EQ(Store().SaveCount() > saves, c.leaves) << "saved before leaving";
    }
}

}  // namespace
