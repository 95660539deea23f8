/*
 * Checks how coins are earned and announced: by the coin menu's free video, by the cup reward, and
 * with the sound that goes with them. A press on the first pack pays at once on desktop, while on
 * a phone it goes through a request, a response and a reward, each delivered by the engine's
 * frames. The tests script the advertising service's answers, run frames to deliver them, then
 * compare the balance, the stored coins, the notice and the log. Frame counts therefore matter: an
 * answer that has been given changes nothing until a frame runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/RecordingAudio.h"
#include "profile/MatchTypes.h"
#include "ui/CoinMenuUI.h"
#include "ui/CoinReceiveMenuUI.h"
#include "ui/CoinScreensFixture.h"
#include "ui/CupRewardMenuUI.h"
#include "ui/NoCoinMenuUI.h"

namespace {

using Brivo::Kickline::UI::CoinMenuUI;
using Brivo::Kickline::UI::CoinReceiveMenuUI;
using Brivo::Kickline::UI::UIControl;
using Outcome = kl::ScriptedAdService::Outcome;
namespace MatchTypes = Brivo::Kickline::Catalog::MatchTypes;

class CoinMenuUITest : public CoinScreensFixture {
protected:
    CoinMenuUI& Menu() { return Screen<CoinMenuUI>(); }
    // Showing the menu again before each press lets a test call this repeatedly, also while a
    // notice is up.
    void Press() {
        Show(&UIControl::m_CoinMenuUI);
        Menu().BtnCoinPack(0);
    }
    // The default of -1 tells a balance that was never stored from a stored 0.
    std::int32_t StoredCoins() { return Store().GetInt("Coin", -1); }
};

// One row of the table below: the device and the scripted answer going in, then what must be seen
// afterwards.
struct Flow {
    const char* name;
    kl::PlatformKind platform;
    kl::Reachability net;
    Outcome outcome;
    std::int32_t coins;  // balance after the press, from 0
    // Whether the coins-received notice is up at the end; it goes with a payment, so it is true
    // just where coins is 50.
    bool notice;
    bool noInternet;
    std::vector<std::string> lines;  // log lines the flow writes
    // Log lines that must not appear, which shows how far the flow got before it stopped.
    std::vector<std::string> absent;
};

TEST_F(CoinMenuUITest, FreeCoinsVideoOnEachPlatformAndAnswer) {
    Show(&UIControl::m_CoinMenuUI);
    // Copied into a local string, since the loop below replaces the whole game, and this menu with
    // it, for each row.
    const std::string zone = Menu().Video_ZONE_ID;
    ASSERT_EQ(zone.size(), 24u) << "the coin menu's zone comes from the settings";
    const std::vector<Flow> flows = {
        {"desktop pays at once",
         kl::PlatformKind::Other,
         kl::Reachability::NotReachable,
         Outcome::Reward,
         50,
         true,
         false,
         {},
         {"on response response-1"}},
        {"phone without internet",
         kl::PlatformKind::Android,
         kl::Reachability::NotReachable,
         Outcome::Reward,
         0,
         false,
         true,
         {},
         {"on response response-1"}},
        {"phone, full video",
         kl::PlatformKind::Android,
         kl::Reachability::LocalAreaNetwork,
         Outcome::Reward,
         50,
         true,
         false,
         {"on response response-1", "onOpenAd " + zone, "onReward " + zone, "onCloseAd " + zone},
         {}},
        {"phone on carrier data",
         kl::PlatformKind::Android,
         kl::Reachability::CarrierDataNetwork,
         Outcome::Reward,
         50,
         true,
         false,
         {"onReward " + zone},
         {}},
        {"request error",
         kl::PlatformKind::Android,
         kl::Reachability::LocalAreaNetwork,
         Outcome::RequestError,
         0,
         false,
         false,
         {"Error no video to show"},
         {"on response response-1"}},
        {"show error",
         kl::PlatformKind::Android,
         kl::Reachability::LocalAreaNetwork,
         Outcome::ShowError,
         0,
         false,
         false,
         {"on response response-1", "onError the video cannot be shown"},
         {"onOpenAd " + zone}},
        {"closed before the reward",
         kl::PlatformKind::Android,
         kl::Reachability::LocalAreaNetwork,
         Outcome::CloseEarly,
         0,
         false,
         false,
         {"onOpenAd " + zone, "onCloseAd " + zone},
         {"onReward " + zone}},
    };
    for (const Flow& f : flows) {
        SCOPED_TRACE(f.name);
        // Starts a new game for every row, so each balance counts from 0 and no request or notice
        // is left from the row before.
        SetUp();
        Device().platform = f.platform;
        Device().reachability = f.net;
        Ads().Always(f.outcome);
        // Cleared just before the press, so that the absent lines are checked against this flow
        // alone.
        Log().Clear();
        Press();
        // The response and the reward arrive in separate deliveries, so one frame would not be
        // enough for the full video.
        Frames(3);
        EXPECT_EQ(Profile().Coin, f.coins);
        EXPECT_EQ(StoredCoins(), f.coins) << "paid coins are saved at once";
        EXPECT_EQ(Shown(&UIControl::m_CoinReceiveMenuUI), f.notice);
        EXPECT_EQ(Shown(&UIControl::m_NoInternetConnectionMenuUI), f.noInternet);
        if (f.notice) {
            EXPECT_EQ(Screen<CoinReceiveMenuUI>().Coins, 50);
        }
        for (const auto& line : f.lines)
            EXPECT_TRUE(Log().Contains(line)) << line;
        for (const auto& line : f.absent)
            EXPECT_FALSE(Log().Contains(line)) << line;
        // Only a phone with a connection asks for a video. Desktop pays without a request, and a
        // phone without internet stops at the connection notice; a failed request still counts as
        // asked.
        const bool asked = f.platform == kl::PlatformKind::Android && !f.noInternet;
        EXPECT_EQ(Ads().RequestedZones().size(), asked ? 1u : 0u);
    }
}

// The first press pays 50 on the default desktop device; indexes 1 and -1 must then add nothing.
TEST_F(CoinMenuUITest, OnlyTheFirstPackDoesAnything) {
    Press();
    Menu().BtnCoinPack(1);
    Menu().BtnCoinPack(-1);
    Frames(2);
    EXPECT_EQ(Profile().Coin, 50) << "pack 0 only";
}

TEST_F(CoinMenuUITest, HasNoDailyLimit) {
    // No frame runs between the presses, so this also shows that desktop pays within the call: 10
    // x 50 = 500.
    for (int i = 0; i < 10; ++i)
        Press();
    EXPECT_EQ(Profile().Coin, 500);
    EXPECT_EQ(Screen<CoinReceiveMenuUI>().Coins, 500) << "a notice still shown adds up";
}

TEST_F(CoinMenuUITest, EarningSaturatesInsteadOfWrapping) {
    // Only 10 below the limit, so a payment of 50 would overflow by 40; both the balance and the
    // stored value must stop at the maximum.
    Profile().Coin = std::numeric_limits<std::int32_t>::max() - 10;
    Press();
    EXPECT_EQ(Profile().Coin, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(StoredCoins(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(CoinMenuUITest, TwoRequestsInFlightEachPayOnceWhenAnsweredFromAnotherThread) {
    Phone();
    // Held answers keep both requests open together, which lets the second press happen before the
    // first is answered.
    Ads().Hold(true);
    Press();
    Press();
    Frames(2);
    EXPECT_EQ(Ads().Waiting(), 2u);
    EXPECT_EQ(Profile().Coin, 0);
    Ads().Release(true);
    EXPECT_EQ(Profile().Coin, 0) << "answers wait for the frame's delivery";
    Frames(3);
    EXPECT_EQ(Profile().Coin, 100);
    EXPECT_EQ(Ads().ShownResponses(), (std::vector<std::string>{"response-1", "response-2"}));
    // This id is shared and keeps just the latest response, yet both videos were shown above, so
    // each answer has to carry its own id.
    EXPECT_EQ(CoinMenuUI::_responseId, "response-2") << "each response overwrites the last";
    EXPECT_EQ(Screen<CoinReceiveMenuUI>().Coins, 100);
}

TEST_F(CoinMenuUITest, AnswerAfterTheMenuWasHiddenStillShowsAndPays) {
    Phone();
    Ads().Hold(true);
    Press();
    // Going back hides the menu but leaves its scene loaded, so the answer still has a live
    // receiver and the 50 coins are due.
    Menu().BtnBack();
    ASSERT_FALSE(Shown(&UIControl::m_CoinMenuUI));
    Ads().Release();
    Frames(3);
    EXPECT_EQ(Profile().Coin, 50);
    EXPECT_EQ(StoredCoins(), 50);
}

TEST_F(CoinMenuUITest, AnswersAfterTheSceneWasUnloadedAreDropped) {
    // The response arrives in a scene without the menu that asked; so does a reward for a
    // video shown before the scene went. Neither touches the old screen (ASan would say so).
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "reward after the scene went" : "response after the scene went");
        SetUp();
        Phone();
        // Holding is used only for the first case, where the response itself must come too late.
        // In the second case the response goes through and the reward is what outlives the scene.
        Ads().Hold(!shownFirst);
        Press();
        if (shownFirst) Frames(1);  // the response is delivered: the video is asked for
        ReloadScene();
        Ads().Release();
        Frames(3);
        EXPECT_EQ(Profile().Coin, 0);
        // One shown video proves the second case got past the response before the reload; none
        // proves the first did not.
        EXPECT_EQ(Ads().ShownResponses().size(), shownFirst ? 1u : 0u);
        EXPECT_FALSE(Shown(&UIControl::m_CoinReceiveMenuUI));
        EXPECT_TRUE(Log().Contains(std::string("advertising: ") +
                                   (shownFirst ? "a reward" : "a video") +
                                   " for CoinMenuUI dropped: its scene is gone"));
    }
}

TEST_F(CoinMenuUITest, NotEnoughCoinsPromptLeadsToTheCoinMenu) {
    Show(&UIControl::m_NoCoinMenuUI);
    Screens().m_NoCoinMenuUI->GetComponent<Brivo::Kickline::UI::NoCoinMenuUI>()->Yes();
    EXPECT_FALSE(Shown(&UIControl::m_NoCoinMenuUI));
    EXPECT_TRUE(Shown(&UIControl::m_CoinMenuUI));
}

}  // namespace

namespace {

class CoinCounterTest : public CoinScreensFixture {
protected:
    // Counts the recorded plays of the coin clip. The cast is unchecked, so the test services must
    // supply a RecordingAudio.
    int CoinSounds() {
        int n = 0;
        for (const auto& shot : static_cast<kl::RecordingAudio&>(*Ctx().audio()).shots)
            n += shot.clip == "Coin";
        return n;
    }
};

TEST_F(CoinCounterTest, CoinsArrivingChimeOnceWhateverTheCountersShown) {
    // The main menu's counter and the coin menu's are both shown; only the topmost plays.
    Show(&UIControl::m_CoinMenuUI);
    Frames(1);
    Screen<CoinMenuUI>().BtnCoinPack(0);
    Frames(2);
    EXPECT_EQ(CoinSounds(), 1);
    // Lowers the balance from 50 to 30 directly; the count must stay at the one chime from the
    // payment.
    Profile().Coin -= 20;
    Frames(2);
    EXPECT_EQ(CoinSounds(), 1) << "spending is silent";
}

}  // namespace

namespace {

TEST_F(CoinMenuUITest, TheCupRewardsNoticeShowsItsTwoHundredAndEarningSaturates) {
    Profile().MatchType = MatchTypes::WorldCup2022;
    // With 100 left below the limit, only half of the 200 fits. The balance stops at the maximum,
    // while the notice still gives the full reward.
    Profile().Coin = std::numeric_limits<std::int32_t>::max() - 100;
    Show(&UIControl::m_CupRewardMenuUI);
    Screen<Brivo::Kickline::UI::CupRewardMenuUI>().BtnContinue();
    EXPECT_TRUE(Shown(&UIControl::m_CoinReceiveMenuUI));
    EXPECT_EQ(Screen<CoinReceiveMenuUI>().Coins, 200);
    EXPECT_EQ(Profile().Coin, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
