/*
 * Supplies the La Liga terms to the shared unlock screen: the profile flags an unlock sets, the
 * registry field it closes and its advertising zone.
 */
#include "ui/LaLigaUnlockMenuUI.h"

#include "presentation/AdSettings.h"
#include "profile/DataStorage.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

// logsBalance keeps its default of false, so a coin press here writes no balance to the log.
LaLigaUnlockMenuUI::LaLigaUnlockMenuUI()
    : LeagueUnlockMenu({.coinFlag = &Catalog::DataStorage::LaLigaEnable,
                        .videoFlag = &Catalog::DataStorage::LaLigaEnableByVideo,
                        .screen = &UIControl::m_LaLigaUnlockMenuUI,
                        .zone = AdSettings::kLaLiga,
                        .staysUnderNoCoin = true}) {}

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
