/*
 * Checks the screen that pays out a won cup: its look, the reward, and what is closed when the
 * player continues. Each test starts a game, seeds a cup at level 4, the level a won final leads
 * to, and shows the screen for a chosen match type. The match type in the profile decides both the
 * trophy and backdrop and whether continuing closes the saved cup. Results are read from the
 * profile, the league, the settings store and the screens' visibility.
 */
#include "ui/CupRewardMenuUI.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/MatchTypes.h"
#include "ui/CupScreensFixture.h"

namespace {

using Brivo::Kickline::UI::CupRewardMenuUI;
using Brivo::Kickline::UI::UIControl;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

class CupRewardTest : public CupScreensFixture {
protected:
    CupRewardMenuUI& Reward() { return Screen<CupRewardMenuUI>(); }
    // The match type is set before the screen is shown, and one frame then lets the screen take
    // its look from it. StartMenu must have run first, as it creates the game used here.
    void ShowReward(int matchType) {
        Profile().MatchType = matchType;
        UIControl::Show(Screens().m_CupRewardMenuUI);
        Frames(1);
    }
};

TEST_F(CupRewardTest, ContinuePaysTheCoinsAndSavesThemAtOnce) {
    StartMenu();
    kl::Object& menu = StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    kl::Object& notice = StandIn(&UIControl::m_CoinReceiveMenuUI, "CoinReceiveMenuUI");
    SeedCup(4);
    Profile().Coin = 1000;
    Profile().m_IsChampion = true;
    ShowReward(MatchTypes::WorldCup2022);
    Reward().BtnContinue();

    EXPECT_EQ(Profile().Coin, 1200);
    EXPECT_EQ(Store().GetInt("Coin"), 1200) << "a quit now must not lose the reward";
    EXPECT_FALSE(Profile().m_IsChampion) << "the title is spent with the reward";
    EXPECT_FALSE(League().HaveSavedWorldCup2022);
    // The default of -1 makes a missing entry fail, so the closed cup must really have been
    // written as 0.
    EXPECT_EQ(Store().GetInt("HaveSavedWorldCup2022", -1), 0);
    EXPECT_TRUE(Reward().m_RecieveReward);
    EXPECT_FALSE(Screens().m_CupRewardMenuUI->ActiveSelf());
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_TRUE(notice.ActiveSelf());
}

TEST_F(CupRewardTest, ContinueWithoutTheCoinNoticeStillReachesTheMainMenu) {
    StartMenu();
    kl::Object& menu = StandIn(&UIControl::m_MainMenuUI, "MainMenuUI");
    // With the registry field empty, continuing must skip the notice and still pay and move on.
    Screens().m_CoinReceiveMenuUI = nullptr;
    SeedCup(4);
    ShowReward(MatchTypes::WorldCup2022);
    Reward().BtnContinue();
    EXPECT_TRUE(menu.ActiveSelf());
    // The new profile starts with no coins, so the balance equals the reward itself.
    EXPECT_EQ(Profile().Coin, CupRewardMenuUI::kReward);
}

// A league enabled by video is taken back when the cup closes: both flags go from 1 to 0. One
// enabled without a video stays at 1, and a friendly changes neither flag and keeps the saved cup.
TEST_F(CupRewardTest, AVideoLentLeagueGoesBackWithTheCupOnly) {
    struct Case {
        int matchType;
        int byVideo;
        int enabledAfter;
        bool cupClosed;
    };
    for (const Case c :
         {Case{MatchTypes::WorldCup2022, 1, 0, true}, Case{MatchTypes::WorldCup2022, 0, 1, true},
          Case{MatchTypes::Friendly, 1, 1, false}}) {
        StartMenu();
        SeedCup(4);
        Profile().ChampionsLeagueEnableByVideo = c.byVideo;
        Profile().ChampionsLeagueEnable = 1;
        ShowReward(c.matchType);
        Reward().BtnContinue();
        EXPECT_EQ(Profile().ChampionsLeagueEnable, c.enabledAfter) << c.matchType << c.byVideo;
        // Works out to 0, 0 and 1 for the three cases; only the first is a change, as the second
        // began at 0.
        EXPECT_EQ(Profile().ChampionsLeagueEnableByVideo,
                  c.byVideo == 1 && c.matchType == MatchTypes::WorldCup2022 ? 0 : c.byVideo);
        EXPECT_EQ(League().HaveSavedWorldCup2022, !c.cupClosed) << c.matchType;
        EXPECT_EQ(Store().GetInt("ChampionsLeagueEnable"), c.enabledAfter) << "saved";
    }
}

TEST_F(CupRewardTest, ShowsTheCompetitionsTrophyAndBackdrop) {
    struct Case {
        int matchType;
        const char* background;
        // These two say which trophy object is visible; at most one is, and the last two
        // competitions show neither.
        bool cup;
        bool championsLeague;
    };
    for (const Case c : {Case{MatchTypes::WorldCup2022, "menu_backdrop", false, true},
                         Case{MatchTypes::PersianLeague, "menu_backdrop_night", true, false},
                         Case{MatchTypes::PremierLeague, "menu_backdrop", false, false},
                         Case{MatchTypes::LaLiga, "menu_backdrop_night", false, false}}) {
        StartMenu();
        SeedCup(4);
        ShowReward(c.matchType);
        EXPECT_EQ(Reward().m_BackgroundField->sprite, c.background) << c.matchType;
        EXPECT_EQ(Reward().m_Cup->GetObject().ActiveSelf(), c.cup) << c.matchType;
        EXPECT_EQ(Reward().m_ChampionsLeague->GetObject().ActiveSelf(), c.championsLeague)
            << c.matchType;
    }
}

TEST_F(CupRewardTest, AnotherMatchTypeLeavesTheLookAlone) {
    StartMenu();
    SeedCup(4);
    ShowReward(MatchTypes::WorldCup2022);
    Profile().MatchType = MatchTypes::DailyMatch;
    // Set by hand to differ from the cup's own backdrop, so a frame that applied any look for the
    // World Cup again would be noticed.
    Reward().m_BackgroundField->sprite = "menu_backdrop_night";
    Frames(1);
    EXPECT_EQ(Reward().m_BackgroundField->sprite, "menu_backdrop_night");
    EXPECT_TRUE(Reward().m_ChampionsLeague->GetObject().ActiveSelf());
}

TEST_F(CupRewardTest, ShowsTheWinningTeam) {
    StartMenu();
    // Team 12 instead of the default 5, so a flag or name fixed to the usual player team would
    // fail.
    SeedCup(4, 12);
    ShowReward(MatchTypes::WorldCup2022);
    EXPECT_EQ(Reward().TeamFlag->sprite, Flag(12));
    EXPECT_EQ(Reward().TeamTitle->text, game->Content().m_Teams[12].Name);
}

}  // namespace
