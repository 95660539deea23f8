#pragma once

#include <string>

#include "ui/LeagueUnlockMenu.h"

namespace Brivo::Kickline::UI {

/// The unlock screen of the Persian league.
/// Its zone is the champions league screen's too.
class PersianLeagueUnlockMenuUI : public LeagueUnlockMenu {
public:
    PersianLeagueUnlockMenuUI();
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The response of this class's last video request.
    static inline std::string _responseId;

    void RequestAd() override;
    void ShowAd() override;
};

}  // namespace Brivo::Kickline::UI
