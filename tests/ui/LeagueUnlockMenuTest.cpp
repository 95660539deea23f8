/*
 * Runs one set of checks over four league unlock screens, which differ in the profile flags they
 * set, the store keys they save and a few quirks held in a table. A test opens a screen through
 * its field in the screen registry, presses its buttons by calling the methods directly, then
 * reads the outcome from the profile, the saved store, the log, the scripted ads and the screens
 * shown. Tests that loop over screens or ad outcomes call SetUp() again in each pass, so that one
 * pass does not start from the coins and flags left by another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "profile/DataStorage.h"
#include "ui/ChampionsUnlockMenuUI.h"
#include "ui/CoinScreensFixture.h"
#include "ui/LaLigaUnlockMenuUI.h"
#include "ui/LeagueSelectUI.h"
#include "ui/MainMenuUI.h"
#include "ui/PersianLeagueUnlockMenuUI.h"
#include "ui/PremierLeagueUnlockMenuUI.h"

namespace {

using Brivo::Kickline::Catalog::DataStorage;
using Brivo::Kickline::UI::LeagueSelectUI;
using Brivo::Kickline::UI::LeagueUnlockMenu;
using Brivo::Kickline::UI::UIControl;

// One row per unlock screen. The pointers to members let the same test body reach a different
// screen and different profile flags, while the two keys name the saved copies of those flags.
struct Member {
    const char* screen;
    kl::Object* UIControl::*field;
    std::int32_t DataStorage::*coinFlag;
    std::int32_t DataStorage::*videoFlag;
    const char* coinKey;
    const char* videoKey;
    // True where the unlock screen stays open beneath the no-coin screen after a refused purchase;
    // the others close.
    bool staysUnderNoCoin;
    // True where pressing the coin button writes the balance to the log, whether or not the
    // purchase goes through.
    bool logsBalance;
};

// The order matters: some tests pick rows by index, and the league selection test expects row i to
// be the league behind button i.
const std::vector<Member> kFamily = {
    {"PersianLeagueUnlockMenuUI", &UIControl::m_PersianLeagueUnlockMenuUI,
     &DataStorage::PersianLeagueEnable, &DataStorage::PersianLeagueEnableByVideo,
     "PersianLeagueEnable", "PersianLeagueEnableByVideo", false, false},
    {"PremierLeagueUnlockMenuUI", &UIControl::m_PremierLeagueUnlockMenuUI,
     &DataStorage::PremierLeagueEnable, &DataStorage::PremierLeagueEnableByVideo,
     "PremierLeagueEnable", "PremierLeagueEnableByVideo", false, false},
    {"LaLigaUnlockMenuUI", &UIControl::m_LaLigaUnlockMenuUI, &DataStorage::LaLigaEnable,
     &DataStorage::LaLigaEnableByVideo, "LaLigaEnable", "LaLigaEnableByVideo", true, false},
    {"ChampionsUnlockMenuUI", &UIControl::m_ChampionsUnlockMenuUI,
     &DataStorage::ChampionsLeagueEnable, &DataStorage::ChampionsLeagueEnableByVideo,
     "ChampionsLeagueEnable", "ChampionsLeagueEnableByVideo", false, true},
};

class LeagueUnlockMenuTest : public CoinScreensFixture {
protected:
    // Shows the screen before looking up its component through the shared base class. The
    // reference belongs to the loaded scene, so it has to be taken again after ReloadScene().
    LeagueUnlockMenu& Open(const Member& m) {
        Show(m.field);
        return *(Screens().*m.field)->GetComponent<LeagueUnlockMenu>();
    }
    // Reads the object's own flag and ignores its parents, so a button can be checked even when
    // its screen is closed. Null counts as not visible.
    bool Visible(const kl::Object* o) { return o && o->ActiveSelf(); }
};

TEST_F(LeagueUnlockMenuTest, CoinsPayAtFiveThousandAndNotBelow) {
    // 4999 and 5000 sit on either side of the price. From 5000 the balance ends at 0, from 12000
    // at 7000, and 4999 stays as it was.
    for (const Member& m : kFamily)
        for (const std::int32_t balance : {4999, 5000, 12000}) {
            SCOPED_TRACE(std::string(m.screen) + " with " + std::to_string(balance));
            SetUp();
            Profile().Coin = balance;
            // Cleared before the press so that a balance found in the log below was written by
            // this purchase.
            Log().Clear();
            Open(m).BtnBuyCoin();
            const bool pays = balance >= 5000;
            EXPECT_EQ(Profile().Coin, pays ? balance - 5000 : balance);
            EXPECT_EQ(Profile().*m.coinFlag, pays ? 1 : 0);
            EXPECT_EQ(Profile().*m.videoFlag, 0);
            EXPECT_EQ(Store().GetInt(m.coinKey, 0), pays ? 1 : 0) << "the unlock is saved";
            // The test sets the balance in memory only. A refused purchase therefore leaves 0 in
            // the store, not 4999, while a paid one saves the reduced balance.
            EXPECT_EQ(Store().GetInt("Coin", -1), pays ? balance - 5000 : 0);
            EXPECT_EQ(Shown(&UIControl::m_NoCoinMenuUI), !pays);
            EXPECT_EQ(Shown(m.field), !pays && m.staysUnderNoCoin);
            EXPECT_EQ(Log().Contains(std::to_string(balance)), m.logsBalance)
                << "the champions league writes the balance first";
        }
}

TEST_F(LeagueUnlockMenuTest, TwoVideosOffAndroidUnlockAndTheButtonsStayHidden) {
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.screen);
        SetUp();
        LeagueUnlockMenu& screen = Open(m);
        // No frame is run between the press and the checks: off the phone the press takes effect
        // at once, with no ad to wait for.
        screen.WatchVideo1();
        EXPECT_FALSE(Visible(screen.m_BtnVideo1));
        EXPECT_TRUE(Visible(screen.m_BtnVideo2));
        EXPECT_TRUE(Shown(m.field)) << "one video is not enough";
        EXPECT_EQ(Profile().*m.videoFlag, 0);
        screen.WatchVideo2();
        EXPECT_EQ(Profile().*m.videoFlag, 1);
        EXPECT_EQ(Profile().*m.coinFlag, 0);
        EXPECT_EQ(Store().GetInt(m.videoKey, 0), 1);
        EXPECT_FALSE(Shown(m.field));
        Open(m);
        // Two frames give the screen's per-frame work a chance to bring the buttons back before
        // they are checked.
        Frames(2);
        EXPECT_FALSE(Visible(screen.m_BtnVideo1)) << "hidden for the rest of the scene";
        EXPECT_FALSE(Visible(screen.m_BtnVideo2));
        ReloadScene();
        // The reload replaces the screen, so the old reference is dropped and the new component is
        // looked up.
        LeagueUnlockMenu& fresh = Open(m);
        EXPECT_FALSE(fresh.WatchVideoBtn1) << "a new scene starts with both presses unrecorded";
        EXPECT_TRUE(Visible(fresh.m_BtnVideo1));
    }
}

TEST_F(LeagueUnlockMenuTest, OnAPhoneANoInternetPressStillCountsTowardsTheUnlock) {
    for (const Member& m : kFamily) {
        SCOPED_TRACE(m.screen);
        SetUp();
        Phone(kl::Reachability::NotReachable);
        LeagueUnlockMenu& screen = Open(m);
        // Without a connection this press requests no ad, yet it is recorded. The later reward
        // from the second button then finds both presses made and unlocks the league.
        screen.WatchVideo1();
        EXPECT_TRUE(Shown(&UIControl::m_NoInternetConnectionMenuUI));
        EXPECT_TRUE(Shown(m.field)) << "shown over the unlock screen";
        EXPECT_TRUE(screen.WatchVideoBtn1);
        EXPECT_TRUE(Ads().RequestedZones().empty());
        Phone(kl::Reachability::CarrierDataNetwork);
        screen.WatchVideo2();
        // On the phone the ad runs over several frames, so the reward is not there right after the
        // press.
        Frames(3);
        ASSERT_EQ(Ads().RequestedZones(), std::vector<std::string>{screen.Video_ZONE_ID});
        EXPECT_EQ(Profile().*m.videoFlag, 1);
        EXPECT_FALSE(Visible(screen.m_BtnVideo1));
        EXPECT_FALSE(Visible(screen.m_BtnVideo2));
        EXPECT_FALSE(Shown(m.field));
    }
}

TEST_F(LeagueUnlockMenuTest, AFailedVideoLeavesThePressRecordedAndPaysNothing) {
    using Outcome = kl::ScriptedAdService::Outcome;
    for (const Outcome outcome : {Outcome::RequestError, Outcome::ShowError, Outcome::CloseEarly}) {
        SetUp();
        Phone();
        // Scripts the outcome of the next ad alone. The ad behind the second button then ends in a
        // reward, which is enough to unlock because the failed press still counts.
        Ads().Next(outcome);
        LeagueUnlockMenu& screen = Open(kFamily[1]);
        screen.WatchVideo1();
        Frames(3);
        EXPECT_TRUE(screen.WatchVideoBtn1);
        EXPECT_TRUE(Visible(screen.m_BtnVideo1)) << "hidden only by a reward";
        screen.WatchVideo2();
        Frames(3);
        EXPECT_EQ(Profile().PremierLeagueEnableByVideo, 1) << "the next reward after both presses";
    }
}

TEST_F(LeagueUnlockMenuTest, PersianAndChampionsShareAZoneButNotTheirResponse) {
    Phone();
    auto& persian = Open(kFamily[0]);
    auto& premier = Open(kFamily[1]);
    auto& laliga = Open(kFamily[2]);
    auto& champions = Open(kFamily[3]);
    EXPECT_EQ(persian.Video_ZONE_ID, champions.Video_ZONE_ID);
    EXPECT_NE(persian.Video_ZONE_ID, premier.Video_ZONE_ID);
    EXPECT_NE(premier.Video_ZONE_ID, laliga.Video_ZONE_ID);
    persian.WatchVideo1();
    Frames(2);
    champions.WatchVideo1();
    Frames(2);
    // The numbers follow the order of the requests. If the two classes shared one static id, the
    // Persian screen would read response-2 as well.
    EXPECT_EQ(Brivo::Kickline::UI::PersianLeagueUnlockMenuUI::_responseId, "response-1");
    EXPECT_EQ(Brivo::Kickline::UI::ChampionsUnlockMenuUI::_responseId, "response-2");
}

TEST_F(LeagueUnlockMenuTest, BackClosesWithoutPaying) {
    // 6000 would cover the price, so an unchanged balance shows that closing the screen buys
    // nothing.
    Profile().Coin = 6000;
    Open(kFamily[2]).BtnBack();
    EXPECT_FALSE(Shown(kFamily[2].field));
    EXPECT_EQ(Profile().Coin, 6000);
}

TEST_F(LeagueUnlockMenuTest, LeagueSelectionShowsUnlocksAndOpensTheLockedOnes) {
    Screens().m_MainMenuUI->GetComponent<Brivo::Kickline::UI::MainMenuUI>()->BtnLeagues();
    ASSERT_TRUE(Shown(&UIControl::m_LeagueSelectUI));
    EXPECT_FALSE(Shown(&UIControl::m_MainMenuUI));
    auto& select = Screen<LeagueSelectUI>();
    // One league is unlocked by coins and another by video, to show that either flag is enough.
    Profile().PremierLeagueEnable = 1;
    Profile().ChampionsLeagueEnableByVideo = 1;
    // The marks and buttons are brought up to date by a frame, not by the change to the profile.
    Frames(1);
    const bool open[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kFamily[static_cast<std::size_t>(i)].screen);
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(select.m_UnlockedMarks[k]->ActiveSelf(), open[i]);
        EXPECT_EQ(select.m_LockedMarks[k]->ActiveSelf(), !open[i]);
        EXPECT_EQ(select.m_LeagueButtons[k]->interactable, !open[i]);
        // Called directly, so it runs even where the button is not interactable; an unlocked
        // league must still open no unlock screen.
        select.BtnLeague(i);
        EXPECT_EQ(Shown(kFamily[k].field), !open[i]);
        Brivo::Kickline::UI::UIControl::Hide(Screens().*kFamily[k].field);
    }
    EXPECT_TRUE(Shown(&UIControl::m_LeagueSelectUI)) << "the unlock screens open over it";
    select.BtnBack();
    EXPECT_TRUE(Shown(&UIControl::m_MainMenuUI));
}

}  // namespace
