/*
 * Binds the shared league unlock menu to this league's two profile flags, its UIControl screen and
 * its ad zone, and sends the ad steps to the RewardedVideo templates.
 */
#include "ui/PersianLeagueUnlockMenuUI.h"

#include "presentation/AdSettings.h"
#include "profile/DataStorage.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

PersianLeagueUnlockMenuUI::PersianLeagueUnlockMenuUI()
    : LeagueUnlockMenu({.coinFlag = &Catalog::DataStorage::PersianLeagueEnable,
                        .videoFlag = &Catalog::DataStorage::PersianLeagueEnableByVideo,
                        .screen = &UIControl::m_PersianLeagueUnlockMenuUI,
                        .zone = AdSettings::kPersianLeague}) {}

// Passing the concrete type makes the template store the response in this class's own _responseId.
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
