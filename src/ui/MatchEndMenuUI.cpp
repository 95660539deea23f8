/*
 * Draws the result from the running GameControl and the profile in LateUpdate, and settles it when
 * Next is pressed. Next splits by match type: a daily win may pay its reward, a World Cup match
 * moves the cup on or ends it, and other matches simply return to the main menu. PlayedCupMatch
 * carries the cup's outcome across the scene load, where the main menu's Start uses it to reopen
 * the bracket.
 */
#include "ui/MatchEndMenuUI.h"

#include <string>

#include "catalog/Content.h"
#include "gameplay/GameControl.h"
#include "platform/core/Context.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "profile/Coins.h"
#include "profile/DataStorage.h"
#include "profile/MatchSides.h"
#include "profile/MatchTypes.h"
#include "tournament/CupMatchOutcome.h"
#include "tournament/LeagueControl.h"
#include "ui/CupResultSteps.h"
#include "ui/SideDisplay.h"
#include "ui/UIControl.h"
#include "ui/kit/TextTable.h"

namespace Brivo::Kickline::UI {

void MatchEndMenuUI::LateUpdate() {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.Get();
    if (!gc || !m_Contents || !m_DataStorage) return;
    const auto& score = gc->m_PlayersScore;
    ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage, &score);
    const Catalog::Team* team1 = Catalog::SideTeam(*m_Contents, *m_DataStorage, 1);
    const Catalog::Team* team2 = Catalog::SideTeam(*m_Contents, *m_DataStorage, 2);
    // The logos and scores have been handed to ShowSides() by now, so a missing team holds back
    // only the names and the result.
    if (!team1 || !team2) return;
    if (TeamNames[0]) TeamNames[0]->text = TeamName(*team1, m_Texts);
    if (TeamNames[1]) TeamNames[1]->text = TeamName(*team2, m_Texts);
    if (!m_Texts) return;
    const int winner = gc->Winner();
    // A winner below 0 means a draw. A winner with level goals was decided by the shootout: 1-1
    // with winner 0 names team 1 as the winner on penalties, while 2-1 gives the plain win text.
    const bool onPenalties = winner >= 0 && score[0] == score[1];
    if (ResultText)
        ResultText->text =
            winner < 0
                ? m_Texts->Get("match_end.draw")
                : m_Texts->Format(onPenalties ? "match_end.win_penalties" : "match_end.win",
                                  {{"team", TeamName(winner == 0 ? *team1 : *team2, m_Texts)}});
    if (PenaltiesText) {
        // Without a shootout win the text is emptied, not skipped, so no earlier count stays on
        // the screen.
        const auto pens = gc->m_Shootout.Goals();
        PenaltiesText->text =
            onPenalties ? m_Texts->Format("match_end.penalties", {{"p1", m_Texts->Number(pens[0])},
                                                                  {"p2", m_Texts->Number(pens[1])}})
                        : std::string();
    }
}

// Clears PlayedCupMatch so that the main menu does not forward to the bracket. It uses
// m_DataStorage unchecked, so callers must have tested it, as Next() does.
void MatchEndMenuUI::BackToMainMenu() {
    m_DataStorage->PlayedCupMatch = false;
    m_DataStorage->SaveData();
    Ctx().scenes().LoadScene("MainMenu");
}

void MatchEndMenuUI::Next() {
    Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.Get();
    if (!m_DataStorage || !gc) return;
    const auto score = gc->m_PlayersScore;
    if (m_DataStorage->MatchType == Catalog::MatchTypes::DailyMatch && m_Contents) {
        // The day was used up at kick-off; a win in the match that used it pays its reward.
        const auto& fixtures = m_Contents->m_DailyMatches;
        const auto index = static_cast<std::size_t>(m_DataStorage->DailyMatch);
        // Only goals count here, so 2-1 pays and a level score does not, whatever the shootout
        // said. A negative DailyMatch becomes a huge index and fails the size test.
        if (gc->m_PaysDailyReward && score[0] > score[1] && index < fixtures.size())
            m_DataStorage->Coin = Catalog::Earn(m_DataStorage->Coin, fixtures[index].m_Reward);
        gc->m_PaysDailyReward = false;  // a second press before the menu loads pays nothing
        return BackToMainMenu();
    }
    if (m_DataStorage->MatchType != Catalog::MatchTypes::WorldCup2022 || !m_LeagueControl)
        return BackToMainMenu();

    // The shootout's winner is passed only for a level score; after 2-1 the second value is -1.
    const Catalog::CupMatchOutcome outcome = m_LeagueControl->HandleMatchEnd_WorldCup2022(
        {{score[0], score[1]}, score[0] == score[1] ? gc->m_Shootout.Winner() : -1});
    TakeCupResultSteps(outcome, *m_LeagueControl, *m_DataStorage, Ctx().scenes());
    UIControl* ui = UIControl::Current();
    if (ui) UIControl::Hide(ui->m_MatchEndMenuUI);
    if (outcome.step == Catalog::CupStep::Champion) m_DataStorage->Career.AddCup();
    // Only Eliminated counts as out, so a champion also takes the branch below and returns to the
    // main menu with PlayedCupMatch set.
    const bool out = outcome.step == Catalog::CupStep::Eliminated;
    if (!out) {
        m_LeagueControl->CalculateNextLevel_WorldCup2022();
        m_LeagueControl->CalculateNextMatch_WorldCup2022();
    }
    m_DataStorage->PlayedCupMatch = !out;
    // Both saves come before the scene load, because the main menu's Start() decides from the
    // profile whether to go on to the bracket.
    m_LeagueControl->SaveData();
    m_DataStorage->SaveData();
    // A lost match ends the cup: its end screen stays until the player leaves it.
    if (out && ui && ui->m_WorldCup2022EliminateMenuUI)
        UIControl::Show(ui->m_WorldCup2022EliminateMenuUI);
    else
        Ctx().scenes().LoadScene("MainMenu");
}

bool MatchEndMenuUI::PlayAgainOffered() const {
    // The layout's state and PlayAgain() share this test, so what is offered and what a press does
    // cannot differ.
    return m_DataStorage && m_DataStorage->MatchType == Catalog::MatchTypes::Friendly;
}

void MatchEndMenuUI::PlayAgain() {
    if (!PlayAgainOffered()) return;
    // The profile still holds the teams and the set-up: the scene plays them again.
    Ctx().time().timeScale = 1.0;
    // Reloads the scene this menu belongs to. The time scale is put back to 1 first, so the new
    // match does not inherit a slowed or stopped clock.
    Ctx().scenes().LoadScene(GetScene().Name());
}

ScreenType MatchEndMenuUI::Type() {
    return ScreenTypeOf<MatchEndMenuUI>("MatchEndMenuUI")
        .Handler("Next", &MatchEndMenuUI::Next)
        .Handler("PlayAgain", &MatchEndMenuUI::PlayAgain)
        .State("playAgain", [](const MatchEndMenuUI& s) { return s.PlayAgainOffered(); })
        .Field("TeamLogo1", &MatchEndMenuUI::TeamLogo1)
        .Field("TeamLogo2", &MatchEndMenuUI::TeamLogo2)
        .Field("TeamNames", &MatchEndMenuUI::TeamNames)
        .Field("TeamScores", &MatchEndMenuUI::TeamScores)
        .Field("ResultText", &MatchEndMenuUI::ResultText)
        .Field("PenaltiesText", &MatchEndMenuUI::PenaltiesText)
        .Build();
}

}  // namespace Brivo::Kickline::UI
