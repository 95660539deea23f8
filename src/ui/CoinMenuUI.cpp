/*
 * Offers a rewarded video for pack 0 and pays for it in SeenVideo, with RewardedVideo running the
 * steps between through this menu's methods.
 */
#include "ui/CoinMenuUI.h"

#include "presentation/AdSettings.h"
#include "profile/Coins.h"
#include "profile/DataStorage.h"
#include "ui/CoinReceiveMenuUI.h"
#include "ui/MenuSound.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void CoinMenuUI::OnCreated() {
    if (m_AdSettings) Video_ZONE_ID = m_AdSettings->Zone(AdSettings::kCoinMenu);
}

void CoinMenuUI::BtnCoinPack(int num) {
    // Other pack numbers do nothing.
    if (num == 0) RewardedVideo::Offer(*this);
}

void CoinMenuUI::RequestAd() {
    RewardedVideo::Request(*this);
}

void CoinMenuUI::ShowAd() {
    RewardedVideo::Show(*this);
}

// The notice comes before the profile check, so it is shown even when there is no profile to pay
// into. The new balance is saved in the same call.
void CoinMenuUI::SeenVideo() {
    CoinReceiveMenuUI::Announce(kReward);
    if (!m_DataStorage) return;
    m_DataStorage->Coin = Catalog::Earn(m_DataStorage->Coin, kReward);
    m_DataStorage->SaveData();
}

void CoinMenuUI::BtnBack() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->m_CoinMenuUI);
}

ScreenType CoinMenuUI::Type() {
    return ScreenTypeOf<CoinMenuUI>("CoinMenuUI")
        .Handler("BtnCoinPack", &CoinMenuUI::BtnCoinPack)
        .Handler("BtnBack", &CoinMenuUI::BtnBack)
        .Build();
}

}  // namespace Brivo::Kickline::UI
