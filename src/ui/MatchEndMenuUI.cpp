#include "ui/MatchEndMenuUI.h"

#include <string>

#include "catalog/Content.h"
#include "catalog/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/widgets/Text.h"
#include "ui/SideDisplay.h"

namespace Brivo::Kickline::UI {

void MatchEndMenuUI::LateUpdate() {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main.Get();
    if (!gc || !m_Contents || !m_DataStorage) return;
    const auto& team1 = m_Contents->m_Teams[static_cast<std::size_t>(m_DataStorage->Team1ID)];
    const auto& team2 = m_Contents->m_Teams[static_cast<std::size_t>(m_DataStorage->Team2ID)];
    const auto& score = gc->m_PlayersScore;
    ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage, &score);
    if (ResultText)
        ResultText->text = score[0] == score[1]  ? "Draw"
                           : score[0] > score[1] ? team1.Name + " win"
                                                 : team2.Name + " win";
}

}  // namespace Brivo::Kickline::UI
