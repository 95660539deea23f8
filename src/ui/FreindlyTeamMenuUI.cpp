/*
 * Leaves the friendly team choice for the main menu or the match items screen, copying each
 * picker's TeamNum into the profile on the way, while the coin menu opens with nothing stored. The
 * picks change the profile in memory only; no save is made here.
 */
#include "ui/FreindlyTeamMenuUI.h"

#include "profile/DataStorage.h"
#include "ui/MenuSound.h"
#include "ui/TeamSelectPanel.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void FreindlyTeamMenuUI::StorePicks() {
    if (!m_DataStorage) return;
    // Each side is guarded by itself, so a missing picker leaves that side's earlier team in the
    // profile.
    if (m_TeamPanels[0]) m_DataStorage->Team1ID = m_TeamPanels[0]->TeamNum;
    if (m_TeamPanels[1]) m_DataStorage->Team2ID = m_TeamPanels[1]->TeamNum;
}

void FreindlyTeamMenuUI::Start() {
    // The screen starts before its pickers (they are built inside it).
    if (m_TeamPanels[1]) m_TeamPanels[1]->m_FirstTeam = 1;
}

void FreindlyTeamMenuUI::BtnBack() {
    PlayMenuSound("Click");
    StorePicks();
    if (UIControl* ui = UIControl::Current())
        UIControl::Go(ui->m_FriendlyTeamMenuUI, ui->m_MainMenuUI);
}

void FreindlyTeamMenuUI::BtnNext() {
    PlayMenuSound("Click");
    // Stored before the registry is looked up, so the picks are kept even when no screen change
    // follows.
    StorePicks();
    if (UIControl* ui = UIControl::Current())
        UIControl::Go(ui->m_FriendlyTeamMenuUI, ui->m_MatchItemsMenuUI);
}

void FreindlyTeamMenuUI::BtnAddCoin() {
    if (UIControl* ui = UIControl::Current()) UIControl::Show(ui->m_CoinMenuUI);
}

ScreenType FreindlyTeamMenuUI::Type() {
    using T = FreindlyTeamMenuUI;
    return ScreenTypeOf<T>("FreindlyTeamMenuUI")
        .Handler("BtnBack", &T::BtnBack)
        .Handler("BtnNext", &T::BtnNext)
        .Handler("BtnAddCoin", &T::BtnAddCoin)
        .Field("m_TeamPanels", &T::m_TeamPanels)
        .Build();
}

}  // namespace Brivo::Kickline::UI
