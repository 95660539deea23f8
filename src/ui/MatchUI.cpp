#include "ui/MatchUI.h"

#include <string>

#include "catalog/Content.h"
#include "catalog/DataStorage.h"
#include "gameplay/GameControl.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

using Gameplay::GameControl;

void MatchUI::BtnPause() {
    if (GameControl::m_Main) GameControl::m_Main->PauseGame();
}

void MatchUI::LateUpdate() {
    if (m_Contents && m_DataStorage) {
        const auto& teams = m_Contents->m_Teams;
        if (TeamLogo1)
            TeamLogo1->sprite = teams[static_cast<std::size_t>(m_DataStorage->Team1ID)].FlagImage;
        if (TeamLogo2)
            TeamLogo2->sprite = teams[static_cast<std::size_t>(m_DataStorage->Team2ID)].FlagImage;
    }
    const GameControl* gc = GameControl::m_Main;
    if (!gc) return;
    // Whole seconds, fraction cut off: 39.99 shows 39.
    if (MatchTime) MatchTime->text = std::to_string(static_cast<int>(gc->MatchTime));
    for (std::size_t side = 0; side < 2; ++side)
        if (TeamScores[side]) TeamScores[side]->text = std::to_string(gc->m_PlayersScore[side]);
}

}  // namespace Brivo::Kickline::UI
