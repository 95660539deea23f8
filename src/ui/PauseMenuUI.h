#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/MenuCommandTarget.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

/// The pause screen: both flags, the score and the clock on a 90-minute scale; resume, replay
/// the match from kick-off, or leave for the main menu.
class PauseMenuUI : public kl::Component, public MenuCommandTarget {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    kl::Image* TeamLogo1 = nullptr;
    kl::Image* TeamLogo2 = nullptr;
    std::array<kl::Text*, 2> TeamScores{};
    kl::Text* MatchTime = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    void BtnResume();
    void BtnRematch();
    void BtnExit();

    /// "07 : 05": the share of the match played, shown as minutes and seconds of 90 minutes.
    static std::string ClockText(float matchTime, float matchLimitTime);

    /// Start, the Pause key and every Back (Escape, a controller's B) do what BtnResume does.
    bool OnMenuCommand(const kl::MenuCommand& command) override;
    /// Filled in as it is shown: the key that pauses reaches it in the pause frame's Update,
    /// before it has started, and a paused match draws that frame's picture until the next
    /// input.
    void OnEnabled() override;
    /// Refreshes while paused too (the time scale is 0 then).
    void LateUpdate() override;

private:
    /// Flags, score and clock from the running match.
    void Refresh();
};

}  // namespace Brivo::Kickline::UI
