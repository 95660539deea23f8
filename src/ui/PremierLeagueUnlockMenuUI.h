#pragma once

#include <string>

#include "ui/LeagueUnlockMenu.h"

namespace Brivo::Kickline::UI {

/// The unlock screen of the Premier League.
class PremierLeagueUnlockMenuUI : public LeagueUnlockMenu {
public:
    PremierLeagueUnlockMenuUI();
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The response of this class's last video request.
    static inline std::string _responseId;

    void RequestAd() override;
    void ShowAd() override;
};

}  // namespace Brivo::Kickline::UI
