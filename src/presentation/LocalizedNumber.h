#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Brivo::Kickline::UI {

/// Shows a fixed number (a price, "+50") on the text widget of its object in the current
/// language's digits, after every switch and whenever the object becomes active.
class LocalizedNumber : public kl::Component {
public:
    std::string latin;  // the caption in Latin digits

    void ChangedLanguage(kl::LanguageCode selectedLanguageCode) override;
    void OnEnabled() override;
};

}  // namespace Brivo::Kickline::UI
