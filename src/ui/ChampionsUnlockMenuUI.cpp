/*
 * Sets up the shared LeagueUnlockMenu for one league by giving it pointers to the profile flags
 * and the screen it works on, so the base needs no code of its own for this league.
 */
#include "ui/ChampionsUnlockMenuUI.h"

#include "presentation/AdSettings.h"
#include "profile/DataStorage.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

ChampionsUnlockMenuUI::ChampionsUnlockMenuUI()
    : LeagueUnlockMenu({.coinFlag = &Catalog::DataStorage::ChampionsLeagueEnable,
                        .videoFlag = &Catalog::DataStorage::ChampionsLeagueEnableByVideo,
                        .screen = &UIControl::m_ChampionsUnlockMenuUI,
                        .zone = AdSettings::kPersianLeague,
                        .logsBalance = true}) {}

// Called from here, *this has the concrete type, which declares its own _responseId.
void ChampionsUnlockMenuUI::RequestAd() {
    RewardedVideo::Request(*this);
}

void ChampionsUnlockMenuUI::ShowAd() {
    RewardedVideo::Show(*this);
}

ScreenType ChampionsUnlockMenuUI::Type() {
    return TypeOf<ChampionsUnlockMenuUI>("ChampionsUnlockMenuUI");
}

}  // namespace Brivo::Kickline::UI
