#include "ui/CoinReceiveMenuUI.h"

#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void CoinReceiveMenuUI::Yes() {
    if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->m_CoinReceiveMenuUI);
}

ScreenType CoinReceiveMenuUI::Type() {
    return ScreenTypeOf<CoinReceiveMenuUI>("CoinReceiveMenuUI")
        .Handler("Yes", &CoinReceiveMenuUI::Yes)
        .Build();
}

}  // namespace Brivo::Kickline::UI
