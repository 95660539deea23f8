/*
 * Shows the won cup in the look of its competition and closes the tournament when the player
 * continues. LateUpdate picks the look from the profile's MatchType and the team from the league
 * state. BtnContinue changes both of those, saves them, and only then leaves for the main menu.
 */
#include "ui/CupRewardMenuUI.h"

#include "catalog/Content.h"
#include "platform/core/Object.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/Coins.h"
#include "profile/DataStorage.h"
#include "profile/MatchTypes.h"
#include "tournament/LeagueControl.h"
#include "ui/CoinReceiveMenuUI.h"
#include "ui/MenuSound.h"
#include "ui/SideDisplay.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {
namespace {

// Switches the whole object on or off, not just the image; a widget that is not set is skipped.
void Show(kl::Image* image, bool shown) {
    if (image) image->GetObject().SetActive(shown);
}

}  // namespace

void CupRewardMenuUI::LateUpdate() {
    if (!m_DataStorage) return;
    struct Look {
        int matchType;
        std::size_t background;
        bool cup;
        bool championsLeague;
    };
    // One row per competition; background is an index into m_Backgrounds, so the two must stay in
    // step. A match type without a row leaves the widgets as they were.
    static constexpr std::array<Look, 4> kLooks{
        {{Catalog::MatchTypes::WorldCup2022, 0, false, true},
         {Catalog::MatchTypes::PersianLeague, 1, true, false},
         {Catalog::MatchTypes::PremierLeague, 2, false, false},
         {Catalog::MatchTypes::LaLiga, 3, false, false}}};
    for (const Look& look : kLooks) {
        if (look.matchType != m_DataStorage->MatchType) continue;
        if (m_BackgroundField) m_BackgroundField->sprite = m_Backgrounds[look.background];
        Show(m_Cup, look.cup);
        Show(m_ChampionsLeague, look.championsLeague);
    }
    if (!m_LeagueControl || !m_Contents) return;
    // A negative id turns into a very large unsigned number, so the single size check below
    // rejects it along with ids past the end of the list.
    const auto team = static_cast<std::size_t>(m_LeagueControl->WorldCup2022_PlayerTeamID);
    if (team >= m_Contents->m_Teams.size()) return;
    if (TeamFlag) TeamFlag->sprite = m_Contents->m_Teams[team].FlagImage;
    if (TeamTitle) TeamTitle->text = TeamName(m_Contents->m_Teams[team], m_Texts);
}

void CupRewardMenuUI::BtnContinue() {
    PlayMenuSound("Click");
    if (!m_DataStorage || !m_LeagueControl) return;
    // Only this match type drops the saved cup and returns the lent league; the coins below are
    // paid for any type.
    if (m_DataStorage->MatchType == Catalog::MatchTypes::WorldCup2022) {
        m_LeagueControl->HaveSavedWorldCup2022 = false;
        // A league lent for a video goes back with the cup.
        if (m_DataStorage->ChampionsLeagueEnableByVideo == 1) {
            // Both flags are cleared together: the first marks the unlock as lent, the second is
            // the unlock itself. A league whose video flag is not 1 keeps its unlock.
            m_DataStorage->ChampionsLeagueEnableByVideo = 0;
            m_DataStorage->ChampionsLeagueEnable = 0;
        }
    }
    // Paid and saved at once, so the coins survive a quit; the title is spent with them, so a
    // later cup of this run cannot end with the champion's message.
    m_DataStorage->Coin = Catalog::Earn(m_DataStorage->Coin, kReward);
    m_DataStorage->m_IsChampion = false;
    // League and profile are saved separately, and both were changed above.
    m_LeagueControl->SaveData();
    m_DataStorage->SaveData();
    m_RecieveReward = true;
    if (UIControl* ui = UIControl::Current()) {
        // The main menu is opened first and the notice after it, so the notice is shown over the
        // menu. Without a UIControl the coins are still paid and saved.
        UIControl::Go(ui->m_CupRewardMenuUI, ui->m_MainMenuUI);
        CoinReceiveMenuUI::Announce(kReward);
    }
}

ScreenType CupRewardMenuUI::Type() {
    return ScreenTypeOf<CupRewardMenuUI>("CupRewardMenuUI")
        .Handler("BtnContinue", &CupRewardMenuUI::BtnContinue)
        .Field("m_Cup", &CupRewardMenuUI::m_Cup)
        .Field("m_ChampionsLeague", &CupRewardMenuUI::m_ChampionsLeague)
        .Field("m_BackgroundField", &CupRewardMenuUI::m_BackgroundField)
        .Field("TeamFlag", &CupRewardMenuUI::TeamFlag)
        .Field("TeamTitle", &CupRewardMenuUI::TeamTitle)
        .Build();
}

}  // namespace Brivo::Kickline::UI
