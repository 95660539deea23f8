#include "ui/MatchUI.h"

#include <string>

#include "gameplay/GameControl.h"
#include "platform/widgets/Text.h"
#include "ui/SideDisplay.h"

namespace Brivo::Kickline::UI {

using Gameplay::GameControl;

void MatchUI::BtnPause() {
    if (GameControl::m_Main.Get()) GameControl::m_Main.Get()->PauseGame();
}

void MatchUI::LateUpdate() {
    const GameControl* gc = GameControl::m_Main.Get();
    if (m_Contents && m_DataStorage)
        ShowSides(TeamLogo1, TeamLogo2, TeamScores, *m_Contents, *m_DataStorage,
                  gc ? &gc->m_PlayersScore : nullptr);
    // Whole seconds, fraction cut off: 39.99 shows 39.
    if (gc && MatchTime) MatchTime->text = std::to_string(static_cast<int>(gc->MatchTime));
}

}  // namespace Brivo::Kickline::UI
