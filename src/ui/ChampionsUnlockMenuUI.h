#pragma once

#include <string>

#include "ui/LeagueUnlockMenu.h"

namespace Brivo::Kickline::UI {

/// The unlock screen of the champions league.
/// It logs the balance on every press of its coin button; its zone is the Persian league's.
class ChampionsUnlockMenuUI : public LeagueUnlockMenu {
public:
    ChampionsUnlockMenuUI();
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// The response of this class's last video request.
    static inline std::string _responseId;

    void RequestAd() override;
    void ShowAd() override;
};

}  // namespace Brivo::Kickline::UI
