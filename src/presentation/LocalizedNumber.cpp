/*
 * Converts the stored Latin caption afresh on each language switch and each activation, so the
 * shown digits come from `latin` and not from the previous language's digits.
 */
#include "presentation/LocalizedNumber.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

void LocalizedNumber::ChangedLanguage(kl::LanguageCode /*selectedLanguageCode*/) {
    if (auto* text = GetObject().GetComponent<kl::Text>())
        text->text = Ctx().localization().Digits(latin);
}

void LocalizedNumber::OnEnabled() {
    ChangedLanguage(Ctx().localization().CurrentLanguage());
}

}  // namespace Brivo::Kickline::UI
