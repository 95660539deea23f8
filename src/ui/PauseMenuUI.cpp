#include "ui/PauseMenuUI.h"

#include "gameplay/GameControl.h"
#include "platform/core/Object.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void PauseMenuUI::BtnResume() {
    if (Gameplay::GameControl::m_Main.Get()) Gameplay::GameControl::m_Main.Get()->ResumeGame();
    if (auto* ui = UIControl::m_Current.Get(); ui && ui->m_PauseMenuUI)
        ui->m_PauseMenuUI->SetActive(false);
}

}  // namespace Brivo::Kickline::UI
