/*
 * Handles the three answers of the leave prompt: the store page through the link notice, quitting
 * through the device, or going back to the main menu.
 */
#include "ui/RateQuestionMenuUI.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "ui/LinkNoticeMenuUI.h"
#include "ui/StoreLinks.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void RateQuestionMenuUI::Yes() {
    if (!m_Links) return;
    // A missing link table or game page entry makes the button do nothing; the prompt is not
    // hidden here either way.
    if (const auto url = m_Links->Get(StoreLinks::kGamePage, Ctx().log()))
        LinkNoticeMenuUI::Open(Ctx(), *url);
}

void RateQuestionMenuUI::No() {
    Ctx().device().Quit();
}

void RateQuestionMenuUI::BtnBack() {
    UIControl* ui = UIControl::Current();
    if (!ui) return;
    UIControl::Go(ui->m_RateQuestionMenuUI, ui->m_MainMenuUI);
}

ScreenType RateQuestionMenuUI::Type() {
    return ScreenTypeOf<RateQuestionMenuUI>("RateQuestionMenuUI")
        .Handler("Yes", &RateQuestionMenuUI::Yes)
        .Handler("No", &RateQuestionMenuUI::No)
        .Handler("BtnBack", &RateQuestionMenuUI::BtnBack)
        .Build();
}

}  // namespace Brivo::Kickline::UI
