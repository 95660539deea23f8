#pragma once

#include <cstdint>

#include "platform/localization/LanguageCode.h"

namespace Brivo::Kickline::UI {

/// The font size a text takes in one language.
struct LanguageFontSize {
    kl::LanguageCode languageCode = kl::LanguageCode::EN;
    std::int32_t fontsize = 0;
};

}  // namespace Brivo::Kickline::UI
