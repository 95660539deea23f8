#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

class AdSettings;
namespace kl {
class Button;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// A daily-limited video panel (`WinMenuUI`, `CupMenuUI`): 50 coins a video, seven videos a
/// calendar day, counted in the profile's transient `VideoCountSeen` (so every run starts
/// again). Once the limit is reached the control is disabled and its caption counts the hours
/// and minutes to the next day; the next day it can be pressed again. On Android its control only
/// tests the internet: these panels request no video.
class DailyVideoPanel : public kl::Component {
public:
    static constexpr std::int32_t kReward = 50;
    static constexpr std::int32_t kDailyLimit = 7;

    kl::Button* VideoWatchBtn = nullptr;
    kl::Text* VideoText = nullptr;
    std::string Video_ZONE_ID;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    const AdSettings* m_AdSettings = nullptr;
    const TextTable* m_Texts = nullptr;

    void BtnCoinPack(int num);
    void SeenVideo();
    void RequestAd() {}
    void ShowAd() {}
    /// On a new day resets the count and enables the control again; on the day the limit was
    /// reached, disables it and shows the time left.
    void TimeCalculation();

    /// The waiting caption: h hours and m minutes, in the table's language.
    static std::string WaitCaption(const TextTable* texts, int hours, int minutes);

    void OnCreated() override;
    /// The per-frame refresh.
    void LateUpdate() override { TimeCalculation(); }

protected:
    DailyVideoPanel() = default;

    template <class T>
    static ScreenType TypeOf(const char* name) {
        return ScreenTypeOf<T>(name)
            .Handler("BtnCoinPack", &T::BtnCoinPack)
            .template Field<kl::Button>("VideoWatchBtn", &T::VideoWatchBtn)
            .template Field<kl::Text>("VideoText", &T::VideoText)
            .Build();
    }

private:
    std::int32_t Today() const;
    void LimitReached();
    /// Sets the caption, asking for a frame when it changes.
    void SetCaption(const std::string& caption);
};

/// The win screen's daily-limited video panel.
class WinMenuUI : public DailyVideoPanel {
public:
    static ScreenType Type();
    static inline bool available = false;
};

/// The cup menu's daily-limited video panel.
class CupMenuUI : public DailyVideoPanel {
public:
    static ScreenType Type();
    static inline bool available = false;
};

}  // namespace Brivo::Kickline::UI
