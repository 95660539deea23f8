/*
 * Drives the coin-video control of WinMenuUI and CupMenuUI against a settable clock: each counted
 * video pays 50 coins, and the seventh disables the button until the day changes. A press or a
 * rewarded video changes the profile at once, while a change of the clock is noticed in the next
 * frame, so tests set the time, run a frame and then read the button and its caption. Both panels
 * share the count and the last day kept in the profile, so what one does shows on the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "ui/CoinScreensFixture.h"
#include "ui/DailyVideoPanel.h"
#include "ui/kit/ScreenKit.h"
#include "ui/kit/TextTable.h"

namespace {

using Brivo::Kickline::UI::CupMenuUI;
using Brivo::Kickline::UI::DailyVideoPanel;
using Brivo::Kickline::UI::TextTable;
using Brivo::Kickline::UI::UIControl;
using Brivo::Kickline::UI::WinMenuUI;

// The Persian captions as the tables store them: presentation forms in visual order.
const TextTable kPersian("FA", {{"dailyvideo.watch", "ﻮﯾﺪﯾﻭ ﻩﺪﻫﺎﺸﻣ"},
                                {"dailyvideo.wait", "ﻪﻘﯿﻗﺩ {m} و ﺖﻋﺎﺳ {h}"}});

class DailyVideoPanelTest : public CoinScreensFixture {
protected:
    /// Both panels behave alike; each case runs on both.
    std::vector<DailyVideoPanel*> Panels() { return {&Screen<WinMenuUI>(), &Screen<CupMenuUI>()}; }
    DailyVideoPanel& Open(DailyVideoPanel& panel) {
        panel.GetObject().SetActive(true);
        return panel;
    }
    // The day is told by dayOfYear, the value LastDayVideoSeen is checked against; year and day of
    // the month stay as they were.
    void At(int dayOfYear, int hour, int minute) {
        Device().now.dayOfYear = dayOfYear;
        Device().now.hour = hour;
        Device().now.minute = minute;
    }
};

TEST_F(DailyVideoPanelTest, TheSeventhPressOfTheDayPaysAndDisablesTheControl) {
    for (std::size_t which = 0; which < 2; ++which) {
        // The second pass expects the same 300 and 350 as the first, so the first panel's coins
        // and count must be gone before the next panel opens.
        SetUp();
        DailyVideoPanel& panel = Open(*Panels()[which]);
        SCOPED_TRACE(panel.GetObject().Name());
        panel.m_Texts = &kPersian;
        At(120, 21, 45);
        for (int press = 1; press <= 6; ++press) {
            panel.BtnCoinPack(0);
            Frames(1);
            EXPECT_TRUE(panel.VideoWatchBtn->interactable) << "press " << press;
        }
        EXPECT_EQ(Profile().Coin, 300);
        // No frame runs between this press and the checks, so the payment, the save and the
        // waiting caption have to come from the press itself.
        panel.BtnCoinPack(0);
        EXPECT_EQ(Profile().Coin, 350) << "the seventh 50 too";
        EXPECT_EQ(Store().GetInt("Coin", 0), 350) << "added before the save, so a quit keeps it";
        EXPECT_FALSE(panel.VideoWatchBtn->interactable);
        EXPECT_EQ(Profile().LastDayVideoSeen, 120);
        EXPECT_EQ(panel.VideoText->text, "ﻪﻘﯿﻗﺩ 15 و ﺖﻋﺎﺳ 2");
    }
}

TEST_F(DailyVideoPanelTest, WaitingCaptionCountsToTheNextDay) {
    struct Case {
        int hour, minute;
        const char* persian;
        const char* english;
    };
    // Hours are 23 minus the hour and minutes are 60 minus the minute, so 21:45 gives 2 and 15. A
    // full hour such as 21:00 therefore reads 2 h 60 min, the same span as 3 h.
    const std::vector<Case> cases = {
        {21, 45, "ﻪﻘﯿﻗﺩ 15 و ﺖﻋﺎﺳ 2", "2 h 15 min"},
        {21, 0, "ﻪﻘﯿﻗﺩ 60 و ﺖﻋﺎﺳ 2", "2 h 60 min"},
        {23, 59, "ﻪﻘﯿﻗﺩ 1 و ﺖﻋﺎﺳ 0", "0 h 1 min"},
    };
    DailyVideoPanel& panel = Open(Screen<CupMenuUI>());
    Profile().VideoCountSeen = 7;
    Profile().LastDayVideoSeen = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        At(200, c.hour, c.minute);
        Frames(1);
        EXPECT_EQ(panel.VideoText->text, c.english);
        EXPECT_FALSE(panel.VideoWatchBtn->interactable);
        // The caption is rewritten in a frame, so swapping the table is enough to change it; the
        // game's own table goes back below because the next case reads English first.
        panel.m_Texts = &kPersian;
        Frames(1);
        EXPECT_EQ(panel.VideoText->text, c.persian);
        panel.m_Texts = &game->Kit().Texts();
    }
}

TEST_F(DailyVideoPanelTest, PastMidnightTheControlCanBePressedAgain) {
    DailyVideoPanel& panel = Open(Screen<WinMenuUI>());
    panel.m_Texts = &kPersian;
    At(40, 23, 58);
    Profile().VideoCountSeen = 6;
    panel.BtnCoinPack(0);
    Frames(1);
    ASSERT_FALSE(panel.VideoWatchBtn->interactable);
    EXPECT_EQ(panel.VideoText->text, "ﻪﻘﯿﻗﺩ 2 و ﺖﻋﺎﺳ 0");
    At(41, 0, 1);
    Frames(1);
    EXPECT_EQ(Profile().VideoCountSeen, 0);
    EXPECT_EQ(panel.VideoText->text, "ﻮﯾﺪﯾﻭ ﻩﺪﻫﺎﺸﻣ") << "the display-ready watch caption";
    EXPECT_TRUE(panel.VideoWatchBtn->interactable) << "without reloading the scene";
    panel.BtnCoinPack(0);
    Frames(1);
    EXPECT_EQ(Profile().VideoCountSeen, 1);
    EXPECT_TRUE(panel.VideoWatchBtn->interactable);
}

TEST_F(DailyVideoPanelTest, ThePanelShownSecondAfterMidnightCatchesUp) {
    // Both panels count in the profile: the first to see the new day resets the count.
    DailyVideoPanel& win = Open(Screen<WinMenuUI>());
    DailyVideoPanel& cup = Open(Screen<CupMenuUI>());
    At(40, 22, 0);
    Profile().VideoCountSeen = 6;
    win.BtnCoinPack(0);
    Frames(1);
    ASSERT_FALSE(win.VideoWatchBtn->interactable);
    ASSERT_FALSE(cup.VideoWatchBtn->interactable) << "the limit is the day's, on both";
    // Hidden over midnight, the cup panel misses the frame in which the win panel resets the
    // count. Shown again, it finds a count of 0 and must enable its button from that, without
    // having seen the day change itself.
    cup.GetObject().SetActive(false);
    At(41, 8, 0);
    Frames(1);
    ASSERT_EQ(Profile().VideoCountSeen, 0);
    cup.GetObject().SetActive(true);
    Frames(1);
    EXPECT_TRUE(cup.VideoWatchBtn->interactable);
    EXPECT_EQ(cup.VideoText->text, "Watch video");
}

// The count is cleared only after the limit was reached: two presses on day 10 still count as two
// on day 11.
TEST_F(DailyVideoPanelTest, BelowTheLimitANewDayChangesNothing) {
    DailyVideoPanel& panel = Open(Screen<WinMenuUI>());
    At(10, 9, 0);
    panel.BtnCoinPack(0);
    panel.BtnCoinPack(0);
    At(11, 9, 0);
    Frames(1);
    EXPECT_EQ(Profile().VideoCountSeen, 2);
    EXPECT_TRUE(panel.VideoWatchBtn->interactable);
}

TEST_F(DailyVideoPanelTest, OnAPhoneThePressOnlyTestsTheInternet) {
    Phone();
    DailyVideoPanel& panel = Open(Screen<WinMenuUI>());
    panel.BtnCoinPack(0);
    Frames(2);
    EXPECT_EQ(Profile().Coin, 0);
    EXPECT_EQ(Profile().VideoCountSeen, 0);
    EXPECT_TRUE(Ads().RequestedZones().empty());
    EXPECT_FALSE(Shown(&UIControl::m_NoInternetConnectionMenuUI));
}

TEST_F(DailyVideoPanelTest, ARewardedVideoCountsTowardsTheLimit) {
    DailyVideoPanel& panel = Open(Screen<CupMenuUI>());
    At(300, 12, 30);
    Profile().VideoCountSeen = 6;
    // Called directly, with no ad played and no frame after it: the reward must pay, count, save
    // and disable the button on its own.
    panel.SeenVideo();
    EXPECT_EQ(Profile().Coin, 50);
    EXPECT_EQ(Profile().VideoCountSeen, 7);
    EXPECT_EQ(Profile().LastDayVideoSeen, 300);
    EXPECT_EQ(Store().GetInt("Coin", 0), 50);
    EXPECT_FALSE(panel.VideoWatchBtn->interactable);
}

}  // namespace
