/*
 * Its one handler deactivates the overlay object held by UIControl, not the object this component
 * sits on, and does nothing when the controller or that object is missing.
 */
#include "ui/NoInternetConnectionMenuU.h"

#include "platform/core/Object.h"
#include "platform/widgets/Image.h"
#include "ui/UIControl.h"

namespace Brivo::Kickline::UI {

void NoInternetConnectionMenuU::Yes() {
    if (auto* ui = UIControl::m_Current.Get(); ui && ui->m_NoInternetConnectionMenuUI)
        ui->m_NoInternetConnectionMenuUI->SetActive(false);
}

ScreenType NoInternetConnectionMenuU::Type() {
    return ScreenTypeOf<NoInternetConnectionMenuU>("NoInternetConnectionMenuU")
        .Handler("Yes", &NoInternetConnectionMenuU::Yes)
        .Build();
}

}  // namespace Brivo::Kickline::UI
