/*
 * Two button handlers that switch screens through the current UIControl and do nothing when there
 * is none; Yes passes both screens to Go, while BtnBack hides only this one.
 */
#include "ui/NoCoinMenuUI.h"

#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void NoCoinMenuUI::Yes() {
    UIControl* ui = UIControl::Current();
    if (!ui) return;
    UIControl::Go(ui->m_NoCoinMenuUI, ui->m_CoinMenuUI);
}

void NoCoinMenuUI::BtnBack() {
    if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->m_NoCoinMenuUI);
}

ScreenType NoCoinMenuUI::Type() {
    return ScreenTypeOf<NoCoinMenuUI>("NoCoinMenuUI")
        .Handler("Yes", &NoCoinMenuUI::Yes)
        .Handler("BtnBack", &NoCoinMenuUI::BtnBack)
        .Build();
}

}  // namespace Brivo::Kickline::UI
