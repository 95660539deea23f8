#pragma once

#include "platform/core/Component.h"

namespace Brivo::Kickline::UI {

/// The no-internet overlay; its one control closes it and leaves the screen beneath as it was.
class NoInternetConnectionMenuU : public kl::Component {
public:
    void Yes();
};

}  // namespace Brivo::Kickline::UI
