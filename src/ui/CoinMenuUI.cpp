#include "ui/CoinMenuUI.h"

#include "ui/MenuSound.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void CoinMenuUI::BtnBack() {
    PlayMenuSound("Click");
    if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->m_CoinMenuUI);
}

ScreenType CoinMenuUI::Type() {
    return ScreenTypeOf<CoinMenuUI>("CoinMenuUI").Handler("BtnBack", &CoinMenuUI::BtnBack).Build();
}

}  // namespace Brivo::Kickline::UI
