/*
 * Configures the shared league unlock menu for the champions league and passes this object to
 * RewardedVideo for its video requests and showings.
 */
#include "ui/ChampionsUnlockMenuUI.h"

#include "catalog/DataStorage.h"
#include "presentation/AdSettings.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

// The profile flags and the menu are given as pointers to members, so neither a profile nor a
// registry is needed at construction.
ChampionsUnlockMenuUI::ChampionsUnlockMenuUI()
    : LeagueUnlockMenu({&Catalog::DataStorage::ChampionsLeagueEnable,
                        &Catalog::DataStorage::ChampionsLeagueEnableByVideo,
                        &UIControl::m_ChampionsUnlockMenuUI, AdSettings::kPersianLeague, false,
                        true}) {}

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
