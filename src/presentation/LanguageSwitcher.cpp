/*
 * Cycles the game through a configured list of languages and keeps the localization service, the
 * stored choice and the preview widgets in step. The current position is not cached: both loading
 * and advancing look it up from the language in force.
 */
#include "presentation/LanguageSwitcher.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"
#include "platform/store/SettingsStore.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Brivo::Kickline::UI {

// With duplicate codes the first entry wins. Callers must compare the result with the list's size
// before indexing.
std::size_t LanguageSwitcher::CurrentIndex() const {
    const kl::LanguageCode current = Ctx().localization().CurrentLanguage();
    std::size_t i = 0;
    while (i < languageInfos.size() && languageInfos[i].code != current)
        ++i;
    return i;
}

void LanguageSwitcher::LoadLanguage() {
    // Checked first because the fallback below reads the front entry.
    if (languageInfos.empty()) throw LanguageSwitcherError("languageInfos is empty.");
    const std::string fallback(kl::LanguageName(languageInfos.front().code));
    Ctx().localization().SwitchLanguage(Ctx().store().GetString(CurrentLanguageKey, fallback));
    // Whatever is in force now, switched or not.
    const std::size_t i = CurrentIndex();
    if (i == languageInfos.size())
        throw LanguageSwitcherError("currentLanguage is not found in languageInfos.");
    DisplayLanguageFlag(languageInfos[i].flag, languageInfos[i].name);
}

void LanguageSwitcher::SelectNextLanguage() {
    const std::size_t i = CurrentIndex();
    // Also catches an empty list, where index and size are both 0, before the modulo below could
    // divide by zero.
    if (i == languageInfos.size()) {
        Ctx().log().Write("error: Selecting Next Language failed.");
        return;
    }
    // With three languages, index 2 wraps to (2 + 1) % 3 = 0.
    const LanguageData& next = languageInfos[(i + 1) % languageInfos.size()];
    Ctx().localization().SwitchLanguage(next.code);
    DisplayLanguageFlag(next.flag, next.name);
    const std::string name(kl::LanguageName(next.code));
    // Stored in the LanguageName form, the same one LoadLanguage uses for its fallback.
    Ctx().store().SetString(CurrentLanguageKey, name);
    Ctx().store().RequestSave();
    Ctx().log().Write("Language switched to " + name);
}

void LanguageSwitcher::DisplayLanguageFlag(const std::string& flag, const std::string& name) {
    if (!languageFlagPreview) throw LanguageSwitcherError("Language flag preview is null.");
    languageFlagPreview->sprite = flag;
    if (!languageNamePreview) throw LanguageSwitcherError("Language name preview is null.");
    languageNamePreview->text = name;
}

}  // namespace Brivo::Kickline::UI
