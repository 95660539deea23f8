/*
 * Sets up the shared league unlock menu with this league's coin and video flags, screen and ad
 * zone; requesting and showing the ad go through RewardedVideo.
 */
#include "ui/PremierLeagueUnlockMenuUI.h"

#include "presentation/AdSettings.h"
#include "profile/DataStorage.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

PremierLeagueUnlockMenuUI::PremierLeagueUnlockMenuUI()
    : LeagueUnlockMenu({.coinFlag = &Catalog::DataStorage::PremierLeagueEnable,
                        .videoFlag = &Catalog::DataStorage::PremierLeagueEnableByVideo,
                        .screen = &UIControl::m_PremierLeagueUnlockMenuUI,
                        .zone = AdSettings::kPremierLeague}) {}

void PremierLeagueUnlockMenuUI::RequestAd() {
    RewardedVideo::Request(*this);
}

// Must be called on this class, as the template reads the static _responseId of the type it is
// given.
void PremierLeagueUnlockMenuUI::ShowAd() {
    RewardedVideo::Show(*this);
}

ScreenType PremierLeagueUnlockMenuUI::Type() {
    return TypeOf<PremierLeagueUnlockMenuUI>("PremierLeagueUnlockMenuUI");
}

}  // namespace Brivo::Kickline::UI
