/*
 * Tries an address on the device first and falls back to a text notice when that is refused. Open
 * is static, so callers need no notice of their own: it finds the scene's one through the
 * registry, and ShowAddress fills in the text before showing it.
 */
#include "ui/LinkNoticeMenuUI.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/widgets/Text.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void LinkNoticeMenuUI::Open(kl::Context& ctx, const std::string& url) {
    if (ctx.device().OpenUrl(url)) return;
    // The device has said why; the player gets the address to type.
    ctx.log().Write("links: " + url + " did not open; the address is shown instead");
    UIControl* ui = UIControl::Current();
    // Without a notice in the scene, the log line above is the only trace of the failed attempt.
    if (!ui || !ui->m_LinkNoticeMenuUI) return;
    if (auto* notice = ui->m_LinkNoticeMenuUI->GetComponent<LinkNoticeMenuUI>())
        notice->ShowAddress(url);
}

void LinkNoticeMenuUI::ShowAddress(const std::string& url) {
    if (m_Address) m_Address->text = url;
    UIControl::Show(&GetObject());
}

void LinkNoticeMenuUI::BtnOk() {
    UIControl::Hide(&GetObject());
}

ScreenType LinkNoticeMenuUI::Type() {
    return ScreenTypeOf<LinkNoticeMenuUI>("LinkNoticeMenuUI")
        .Handler("BtnOk", &LinkNoticeMenuUI::BtnOk)
        .Field("m_Address", &LinkNoticeMenuUI::m_Address)
        .Build();
}

}  // namespace Brivo::Kickline::UI
