#pragma once

#include <string>

#include "platform/localization/LanguageCode.h"

namespace Brivo::Kickline::UI {

/// One language the switcher offers.
struct LanguageData {
    kl::LanguageCode code = kl::LanguageCode::EN;
    /// Shown in the switcher.
    std::string name;
    /// Sprite of the flag shown in the switcher.
    std::string flag;
};

}  // namespace Brivo::Kickline::UI
