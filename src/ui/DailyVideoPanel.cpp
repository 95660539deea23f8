#include "ui/DailyVideoPanel.h"

#include "platform/core/Context.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "presentation/AdSettings.h"
#include "profile/Coins.h"
#include "profile/DataStorage.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {

void DailyVideoPanel::OnCreated() {
    if (m_AdSettings) Video_ZONE_ID = m_AdSettings->Zone(AdSettings::kDailyPanels);
}

std::int32_t DailyVideoPanel::Today() const {
    return Ctx().device().Now().dayOfYear;
}

std::string DailyVideoPanel::WaitCaption(const TextTable* texts, int hours, int minutes) {
    if (!texts) return std::to_string(hours) + ":" + std::to_string(minutes);
    const std::string h = texts->Number(hours);
    const std::string m = texts->Number(minutes);
    return texts->Format("dailyvideo.wait", {{"h", h}, {"m", m}});
}

void DailyVideoPanel::BtnCoinPack(int num) {
    if (num != 0 || !m_DataStorage) return;
    if (Ctx().device().Platform() == kl::PlatformKind::Android) {
        (void)m_DataStorage->CheckInternet();
        return;
    }
    auto& p = *m_DataStorage;
    ++p.VideoCountSeen;
    // Paid before the save, so quitting right after the press keeps the coins.
    p.Coin = Catalog::Earn(p.Coin, kReward);
    p.SaveData();
    // The count is already raised: the seventh press makes it 7, which is above 6, and ends the
    // day's videos.
    if (p.VideoCountSeen > kDailyLimit - 1) LimitReached();
}

void DailyVideoPanel::SeenVideo() {
    if (!m_DataStorage) return;
    auto& p = *m_DataStorage;
    p.Coin = Catalog::Earn(p.Coin, kReward);
    ++p.VideoCountSeen;
    p.SaveData();
    if (p.VideoCountSeen >= kDailyLimit) {
        p.LastDayVideoSeen = Today();
        p.SaveData();
        TimeCalculation();
    }
}

// Expects a profile, which BtnCoinPack has checked. The day is stored before TimeCalculation,
// which would otherwise take the full count for an old day's and reset it to 0.
void DailyVideoPanel::LimitReached() {
    if (VideoWatchBtn) VideoWatchBtn->interactable = false;
    m_DataStorage->LastDayVideoSeen = Today();
    m_DataStorage->SaveData();
    TimeCalculation();
}

void DailyVideoPanel::TimeCalculation() {
    if (!m_DataStorage) return;
    auto& p = *m_DataStorage;
    const kl::LocalDateTime now = Ctx().device().Now();
    if (now.dayOfYear != p.LastDayVideoSeen) {
        // A new day: the count starts again and the control can be pressed again. The two
        // panels share the count, so the one shown second finds it reset and its own control
        // still waiting.
        const bool reset = p.VideoCountSeen >= kDailyLimit;
        if (reset) {
            p.VideoCountSeen = 0;
            p.SaveData();
        }
        if (reset || (VideoWatchBtn && !VideoWatchBtn->interactable)) {
            if (VideoWatchBtn) VideoWatchBtn->interactable = true;
            SetCaption(m_Texts ? m_Texts->Get("dailyvideo.watch") : "");
        }
        return;
    }
    SetCaption(WaitCaption(m_Texts, 23 - now.hour, 60 - now.minute));
    if (VideoWatchBtn && VideoWatchBtn->interactable) {
        VideoWatchBtn->interactable = false;
        Ctx().RequestRedraw();
    }
}

void DailyVideoPanel::SetCaption(const std::string& caption) {
    if (!VideoText || VideoText->text == caption) return;
    VideoText->text = caption;
    // The menu idles when still: a caption or a control changing by the clock asks for its frame.
    Ctx().RequestRedraw();
}

ScreenType WinMenuUI::Type() {
    return TypeOf<WinMenuUI>("WinMenuUI");
}

ScreenType CupMenuUI::Type() {
    return TypeOf<CupMenuUI>("CupMenuUI");
}

}  // namespace Brivo::Kickline::UI
