#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/widgets/TextAnchor.h"
#include "presentation/LanguageFontSize.h"
#include "presentation/LocalizationStrategy.h"

namespace Brivo::Kickline::UI {

/// Puts the current language on the one text widget of its object: its text from the table,
/// the language's font and size, and the alignment mirrored for the language's direction.
/// Applied after every switch and whenever the object becomes active, so a text on a hidden
/// screen is up to date when the screen is shown.
class LocalizedText : public kl::Component {
public:
    /// Table key whose value ("LTR" or "RTL") is the current language's direction.
    static constexpr const char* LANGUAGE_ALLIGNMENT = "LANGUAGE_ALLIGNMENT";

    /// Replace the text from the table.
    bool text = true;
    std::string textId;
    /// Replace the font by the language's asset "font".
    bool font = true;
    /// Mirror a side anchor for the language's direction.
    bool alignment = true;
    /// Per-language sizes; a language without an entry keeps the current size.
    std::vector<LanguageFontSize> languageFontSizes;
    /// The strategy for the widget on this object; made at the first application.
    std::unique_ptr<LocalizationStrategy> locaclizedText;

    void ChangedLanguage(kl::LanguageCode selectedLanguageCode) override;
    void SetLocalizedText();
    void OnEnabled() override;

    /// The anchor a text at `anchor` takes in a language whose direction is `direction`:
    /// "LTR" moves the right column to the left, "RTL" the left column to the right; the row
    /// and everything else stay.
    static kl::TextAnchor MirrorAlignment(kl::TextAnchor anchor, std::string_view direction);
};

}  // namespace Brivo::Kickline::UI
