#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/localization/LanguageCode.h"
#include "platform/localization/ShownNumber.h"

namespace kl {

/// A language list that cannot be used; the message names the file and the entry.
class LanguageListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TextDirection { LeftToRight, RightToLeft };

/// One language the game offers.
struct LanguageEntry {
    LanguageCode code = LanguageCode::EN;
    /// What the language is called where one is named (messages, a switcher).
    std::string name;
    /// The font file, a path under the assets folder.
    std::string font;
    TextDirection direction = TextDirection::LeftToRight;
    /// The sprite that stands for the language (the flag the language control shows).
    std::string flag;
    /// The ten characters its numbers are shown with, 0 to 9 (ShownNumber); Latin unless given.
    std::string digits{ShownNumber::kLatin};
};

/// The languages of the game, in the order the language control steps through them, and the
/// one a first run starts in: `Languages/languages.json` under the assets folder
/// (docs/data-formats.md). Each language's texts stay in `Languages/<CODE>/strings.json`.
class LanguageList {
public:
    static constexpr const char* kFile = "Languages/languages.json";

    LanguageList() = default;
    LanguageList(std::vector<LanguageEntry> entries, LanguageCode defaultLanguage)
        : m_Entries(std::move(entries)), m_Default(defaultLanguage) {}

    /// Throws LanguageListError naming the file: unreadable, bad JSON, or a bad entry.
    static LanguageList Load(const std::filesystem::path& assetsDir);
    /// The same from parsed JSON; `source` names the data in messages.
    static LanguageList Parse(const nlohmann::json& root, const std::string& source);

    const std::vector<LanguageEntry>& Entries() const { return m_Entries; }
    bool Empty() const { return m_Entries.empty(); }
    LanguageCode Default() const { return m_Default; }
    /// The entry of `code`, or null.
    const LanguageEntry* Find(LanguageCode code) const;
    /// The entry after `code`'s, the first after the last; null when `code` is not listed.
    const LanguageEntry* After(LanguageCode code) const;

private:
    std::vector<LanguageEntry> m_Entries;
    LanguageCode m_Default = LanguageCode::EN;
};

}  // namespace kl
