/*
 * Turns the picked team into a new tournament, saves it and swaps this screen for the bracket;
 * Back goes to the main menu and leaves the tournament alone.
 */
#include "ui/WorldCup2022PlayerTeamMenuUI.h"

#include "profile/DataStorage.h"
#include "tournament/LeagueControl.h"
#include "ui/MenuSound.h"
#include "ui/TeamSelectPanel.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void WorldCup2022PlayerTeamMenuUI::BtnNext() {
    PlayMenuSound("Click");
    // With the picker or either store unwired, the press only makes its sound: no draw, no save,
    // no change of screen.
    if (!m_TeamPanel || !m_DataStorage || !m_LeagueControl) return;
    m_LeagueControl->WorldCup2022_PlayerTeamID = m_TeamPanel->TeamNum;
    m_LeagueControl->CreateWorldCup2022();
    m_LeagueControl->CalculateNextMatch_WorldCup2022();
    // Set before both saves, so they run on the finished state.
    m_LeagueControl->HaveSavedWorldCup2022 = true;
    m_DataStorage->SaveData();
    m_LeagueControl->SaveData();
    // With no current registry the tournament is still made and saved; only the screen change is
    // skipped.
    if (auto* ui = UIControl::Current())
        UIControl::Go(ui->m_WorldCup2022PlayerTeamMenuUI, ui->m_WorldCup2022GraphMenuUI);
}

void WorldCup2022PlayerTeamMenuUI::BtnBack() {
    PlayMenuSound("Click");
    if (auto* ui = UIControl::Current())
        UIControl::Go(ui->m_WorldCup2022PlayerTeamMenuUI, ui->m_MainMenuUI);
}

ScreenType WorldCup2022PlayerTeamMenuUI::Type() {
    return ScreenTypeOf<WorldCup2022PlayerTeamMenuUI>("WorldCup2022PlayerTeamMenuUI")
        .Handler("BtnNext", &WorldCup2022PlayerTeamMenuUI::BtnNext)
        .Handler("BtnBack", &WorldCup2022PlayerTeamMenuUI::BtnBack)
        .Field("m_TeamPanel", &WorldCup2022PlayerTeamMenuUI::m_TeamPanel)
        .Build();
}

}  // namespace Brivo::Kickline::UI
