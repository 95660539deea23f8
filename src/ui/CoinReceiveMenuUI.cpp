/*
 * Keeps one notice per scene and adds up what it announces. Announce sets Coins and shows the
 * screen, LateUpdate writes the amount, and Yes hides it again.
 */
#include "ui/CoinReceiveMenuUI.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"
#include "profile/Coins.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void CoinReceiveMenuUI::Announce(std::int32_t coins) {
    UIControl* ui = UIControl::Current();
    if (!ui || !ui->m_CoinReceiveMenuUI) return;
    if (auto* notice = ui->m_CoinReceiveMenuUI->GetComponent<CoinReceiveMenuUI>()) {
        // This must be read before Show below. A closed notice still holds its last amount, so
        // only an open one is added to; otherwise the sum starts from 0.
        const bool shown = ui->m_CoinReceiveMenuUI->ActiveSelf();
        notice->Coins = Catalog::Earn(shown ? notice->Coins : 0, coins);
    }
    UIControl::Show(ui->m_CoinReceiveMenuUI);
}

void CoinReceiveMenuUI::Yes() {
    if (UIControl* ui = UIControl::Current()) UIControl::Hide(ui->m_CoinReceiveMenuUI);
}

void CoinReceiveMenuUI::LateUpdate() {
    if (m_Amount) m_Amount->text = "+" + Ctx().localization().Number(Coins);
}

ScreenType CoinReceiveMenuUI::Type() {
    return ScreenTypeOf<CoinReceiveMenuUI>("CoinReceiveMenuUI")
        .Handler("Yes", &CoinReceiveMenuUI::Yes)
        .Field("m_Amount", &CoinReceiveMenuUI::m_Amount)
        .Build();
}

}  // namespace Brivo::Kickline::UI
