#include "ui/TutorialUI.h"

#include "ui/MenuSound.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void TutorialUI::BtnBack() {
    PlayMenuSound("Click");
    UIControl* ui = UIControl::Current();
    if (!ui) return;
    UIControl::Go(ui->m_TutorialUI, ui->m_MainMenuUI);
}

ScreenType TutorialUI::Type() {
    return ScreenTypeOf<TutorialUI>("TutorialUI").Handler("BtnBack", &TutorialUI::BtnBack).Build();
}

}  // namespace Brivo::Kickline::UI
