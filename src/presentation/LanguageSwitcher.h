#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "presentation/LanguageData.h"

namespace kl {
class Image;
class Text;
}  // namespace kl

namespace Brivo::Kickline::UI {

/// A broken switcher set-up: no languages, a preview missing, the current language not offered.
class LanguageSwitcherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A control that cycles through `languageInfos` (bind `SelectNextLanguage` to a button) and
/// remembers the choice under "CURRENT_LANGUAGE"; at start it restores it.
class LanguageSwitcher : public kl::Component {
public:
    static constexpr const char* CurrentLanguageKey = "CURRENT_LANGUAGE";

    /// In cycling order; the first is the default. Must not be empty.
    std::vector<LanguageData> languageInfos;
    kl::Image* languageFlagPreview = nullptr;
    kl::Text* languageNamePreview = nullptr;

    void Start() override { LoadLanguage(); }

    /// Restores the remembered language and shows it. Throws LanguageSwitcherError when the
    /// list is empty or the language in force is not in it.
    void LoadLanguage();
    /// The next language after the current one (the first after the last). Logs "Selecting
    /// Next Language failed." and changes nothing when the current one is not in the list.
    void SelectNextLanguage();
    /// Throws LanguageSwitcherError for a missing preview; what was shown before stays.
    void DisplayLanguageFlag(const std::string& flag, const std::string& name);

private:
    /// Index of the current language in `languageInfos`, or the list's size.
    std::size_t CurrentIndex() const;
};

}  // namespace Brivo::Kickline::UI
