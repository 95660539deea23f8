#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

/// The tutorial; its pages come later, for now it leads back to the main menu.
class TutorialUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    void BtnBack();
};

}  // namespace Brivo::Kickline::UI
