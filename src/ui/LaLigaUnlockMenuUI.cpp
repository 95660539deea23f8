/*
 * Binds the shared league unlock screen to La Liga's profile flags, registry field and advertising
 * zone.
 */
#include "ui/LaLigaUnlockMenuUI.h"

#include "catalog/DataStorage.h"
#include "presentation/AdSettings.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

// The last two terms keep this screen open beneath the no-coin screen and leave the balance out of
// the log.
LaLigaUnlockMenuUI::LaLigaUnlockMenuUI()
    : LeagueUnlockMenu({&Catalog::DataStorage::LaLigaEnable,
                        &Catalog::DataStorage::LaLigaEnableByVideo,
                        &UIControl::m_LaLigaUnlockMenuUI, AdSettings::kLaLiga, true, false}) {}

void LaLigaUnlockMenuUI::RequestAd() {
    RewardedVideo::Request(*this);
}

void LaLigaUnlockMenuUI::ShowAd() {
    RewardedVideo::Show(*this);
}

ScreenType LaLigaUnlockMenuUI::Type() {
    return TypeOf<LaLigaUnlockMenuUI>("LaLigaUnlockMenuUI");
}

}  // namespace Brivo::Kickline::UI
