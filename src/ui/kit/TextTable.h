#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kl {
class Localization;
}

namespace Brivo::Kickline::UI {

/// The texts the screens write from code. Made over the localisation package it follows the
/// current language; made from one file (`assets/Languages/<CODE>/strings.json`, an object of
/// key → text) or a map it is that language alone (the asset check, tests). Persian texts are
/// stored display-ready; nothing is shaped here.
class TextTable {
public:
    TextTable() = default;
    TextTable(std::string code, std::map<std::string, std::string> texts)
        : m_Code(std::move(code)), m_Texts(std::move(texts)) {}
    /// Follows `live`'s current language; `live` outlives the table.
    explicit TextTable(kl::Localization& live) : m_Live(&live) {}

    /// Throws std::runtime_error naming the file on a missing or bad table.
    static TextTable Load(const std::filesystem::path& assetsDir, const std::string& code);
    static std::filesystem::path FileOf(const std::filesystem::path& assetsDir,
                                        const std::string& code);

    /// The language's code name ("EN", "FA").
    std::string Code() const;
    bool Has(const std::string& key) const;
    /// The key's text, or "MISSING LANG:" followed by the key.
    std::string Get(const std::string& key) const;
    /// `value` as the player reads it: in the live language's digits (Latin for a table made
    /// from one file or a map).
    std::string Number(long long value) const;
    /// Every Latin digit of `text` in the live language's digits.
    std::string Digits(std::string_view text) const;
    /// The key's text with each "{name}" replaced by its value.
    std::string Format(const std::string& key,
                       const std::map<std::string, std::string>& values) const;

private:
    kl::Localization* m_Live = nullptr;
    std::string m_Code;
    std::map<std::string, std::string> m_Texts;
};

}  // namespace Brivo::Kickline::UI
