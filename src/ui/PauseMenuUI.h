#pragma once

#include "platform/core/Component.h"

namespace Brivo::Kickline::UI {

/// The pause screen (its full menu comes with the match flow): resume only, for now.
class PauseMenuUI : public kl::Component {
public:
    void BtnResume();
};

}  // namespace Brivo::Kickline::UI
