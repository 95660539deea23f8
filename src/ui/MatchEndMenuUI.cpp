#include "ui/MatchEndMenuUI.h"

#include <string>

#include "catalog/Content.h"
#include "catalog/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

void MatchEndMenuUI::LateUpdate() {
    const Gameplay::GameControl* gc = Gameplay::GameControl::m_Main;
    if (!gc || !m_Contents || !m_DataStorage) return;
    const auto& team1 = m_Contents->m_Teams[static_cast<std::size_t>(m_DataStorage->Team1ID)];
    const auto& team2 = m_Contents->m_Teams[static_cast<std::size_t>(m_DataStorage->Team2ID)];
    if (TeamLogo1) TeamLogo1->sprite = team1.FlagImage;
    if (TeamLogo2) TeamLogo2->sprite = team2.FlagImage;
    const auto& score = gc->m_PlayersScore;
    for (std::size_t side = 0; side < 2; ++side)
        if (TeamScores[side]) TeamScores[side]->text = std::to_string(score[side]);
    if (ResultText)
        ResultText->text = score[0] == score[1]  ? "Draw"
                           : score[0] > score[1] ? team1.Name + " win"
                                                 : team2.Name + " win";
}

}  // namespace Brivo::Kickline::UI
