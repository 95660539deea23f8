/*
 * Ties the shared LeagueUnlockMenu to one league: the constructor hands it the two profile flags,
 * the screen in UIControl and the ad zone.
 */
#include "ui/PersianLeagueUnlockMenuUI.h"

#include "catalog/DataStorage.h"
#include "presentation/AdSettings.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

PersianLeagueUnlockMenuUI::PersianLeagueUnlockMenuUI()
    : LeagueUnlockMenu({&Catalog::DataStorage::PersianLeagueEnable,
                        &Catalog::DataStorage::PersianLeagueEnableByVideo,
                        &UIControl::m_PersianLeagueUnlockMenuUI, AdSettings::kPersianLeague, false,
                        false}) {}

// Overridden here so that the template is instantiated with this class and keeps the response in
// this class's own _responseId.
void PersianLeagueUnlockMenuUI::RequestAd() {
    RewardedVideo::Request(*this);
}

void PersianLeagueUnlockMenuUI::ShowAd() {
    RewardedVideo::Show(*this);
}

ScreenType PersianLeagueUnlockMenuUI::Type() {
    return TypeOf<PersianLeagueUnlockMenuUI>("PersianLeagueUnlockMenuUI");
}

}  // namespace Brivo::Kickline::UI
