/*
 * Applies the current language to the object's text widget through a strategy that hides which
 * kind of widget it is. Enabling the object goes through ChangedLanguage, which builds the
 * strategy on first use, keeps it, and then sets text, font, size and alignment as the settings
 * and language data ask.
 */
#include "presentation/LocalizedText.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextMesh.h"
#include "presentation/LocalizedTextMesh.h"
#include "presentation/LocalizedUIText.h"

namespace Brivo::Kickline::UI {

// Applying the same direction twice changes nothing more: "LTR" turns UpperRight into UpperLeft
// and then leaves UpperLeft alone. That lets the caller feed in the widget's present anchor each
// time. An unknown direction returns the anchor as it is.
kl::TextAnchor LocalizedText::MirrorAlignment(kl::TextAnchor anchor, std::string_view direction) {
    using A = kl::TextAnchor;
    if (direction == "LTR") {
        if (anchor == A::UpperRight) return A::UpperLeft;
        if (anchor == A::MiddleRight) return A::MiddleLeft;
        if (anchor == A::LowerRight) return A::LowerLeft;
    } else if (direction == "RTL") {
        if (anchor == A::UpperLeft) return A::UpperRight;
        if (anchor == A::MiddleLeft) return A::MiddleRight;
        if (anchor == A::LowerLeft) return A::LowerRight;
    }
    return anchor;
}

void LocalizedText::SetLocalizedText() {
    if (auto* uiText = GetObject().GetComponent<kl::Text>())
        locaclizedText = std::make_unique<LocalizedUIText>(*uiText);
    // A text mesh wins when the object carries both.
    if (auto* mesh = GetObject().GetComponent<kl::TextMesh>())
        locaclizedText = std::make_unique<LocalizedTextMesh>(*mesh);
}

void LocalizedText::OnEnabled() {
    ChangedLanguage(Ctx().localization().CurrentLanguage());
}

void LocalizedText::ChangedLanguage(kl::LanguageCode selectedLanguageCode) {
    if (!locaclizedText) SetLocalizedText();
    // Neither kind of text widget here: nothing to localise.
    if (!locaclizedText) return;
    kl::Localization& languages = Ctx().localization();
    if (text) locaclizedText->SetText(languages.GetText(textId));
    // A language without a "font" asset leaves the widget's present font in place.
    if (font)
        if (const auto asset = languages.GetAsset("font")) locaclizedText->SetFont(*asset);
    // The first entry for the language wins, and later duplicates are ignored.
    for (const auto& size : languageFontSizes)
        if (size.languageCode == selectedLanguageCode) {
            locaclizedText->SetFontSize(size.fontsize);
            break;
        }
    if (alignment) {
        const kl::TextAnchor now = locaclizedText->GetAlignment();
        const kl::TextAnchor mirrored =
            MirrorAlignment(now, languages.GetText(LANGUAGE_ALLIGNMENT));
        if (mirrored != now) locaclizedText->SetAlignment(mirrored);
    }
}

}  // namespace Brivo::Kickline::UI
