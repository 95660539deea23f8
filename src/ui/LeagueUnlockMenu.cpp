/*
 * Unlocks a league in two ways that both end by setting a profile flag to 1, saving and closing.
 * Coins are settled at once in BtnBuyCoin, while videos start in Watch and are settled in
 * SeenVideo. m_Terms supplies the flags, screen and zone that differ between leagues.
 */
#include "ui/LeagueUnlockMenu.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "presentation/AdSettings.h"
#include "profile/Coins.h"
#include "profile/DataStorage.h"
#include "ui/MenuSound.h"
#include "ui/RewardedVideo.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void LeagueUnlockMenu::OnCreated() {
    if (m_AdSettings) Video_ZONE_ID = m_AdSettings->Zone(m_Terms.zone);
}

void LeagueUnlockMenu::Close() {
    if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->*m_Terms.screen);
}

void LeagueUnlockMenu::BtnBack() {
    PlayMenuSound("Click");
    Close();
}

void LeagueUnlockMenu::BtnBuyCoin() {
    if (!m_DataStorage) return;
    if (m_Terms.logsBalance) Ctx().log().Write(std::to_string(m_DataStorage->Coin));
    // The price must be taken before the flag is set; a refusal leaves the league locked and
    // nothing saved.
    if (!Catalog::Spend(m_DataStorage->Coin, kPrice)) {
        if (!m_Terms.staysUnderNoCoin) Close();
        if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_NoCoinMenuUI);
        return;
    }
    m_DataStorage->*m_Terms.coinFlag = 1;
    m_DataStorage->SaveData();
    Close();
}

void LeagueUnlockMenu::WatchVideo1() {
    Watch(WatchVideoBtn1);
}

void LeagueUnlockMenu::WatchVideo2() {
    Watch(WatchVideoBtn2);
}

void LeagueUnlockMenu::Watch(bool& pressed) {
    // The press counts whatever becomes of its video.
    pressed = true;
    RewardedVideo::Offer(*this);
}

void LeagueUnlockMenu::SeenVideo() {
    if (WatchVideoBtn1 && m_BtnVideo1) m_BtnVideo1->SetActive(false);
    if (WatchVideoBtn2 && m_BtnVideo2) m_BtnVideo2->SetActive(false);
    // With one button pressed, only that button has gone and the screen stays open for the other.
    if (!WatchVideoBtn1 || !WatchVideoBtn2 || !m_DataStorage) return;
    m_DataStorage->*m_Terms.videoFlag = 1;
    m_DataStorage->SaveData();
    Close();
}

}  // namespace Brivo::Kickline::UI
