#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::UI {

class StoreLinks;

/// The leave prompt over the main menu: Yes opens the game's store page (the prompt stays), No
/// quits the game, Back returns to the main menu.
class RateQuestionMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    const StoreLinks* m_Links = nullptr;

    void Yes();
    void No();
    void BtnBack();
};

}  // namespace Brivo::Kickline::UI
