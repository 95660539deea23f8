#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Brivo::Kickline::UI {

/// The texts of one language: `assets/Languages/<CODE>/strings.json`, an object of key → text.
/// Persian texts are stored display-ready; nothing is shaped here.
class TextTable {
public:
    TextTable() = default;
    TextTable(std::string code, std::map<std::string, std::string> texts)
        : m_Code(std::move(code)), m_Texts(std::move(texts)) {}

    /// Throws std::runtime_error naming the file on a missing or bad table.
    static TextTable Load(const std::filesystem::path& assetsDir, const std::string& code);
    static std::filesystem::path FileOf(const std::filesystem::path& assetsDir,
                                        const std::string& code);

    const std::string& Code() const { return m_Code; }
    bool Has(const std::string& key) const { return m_Texts.count(key) > 0; }
    /// The key's text, or "MISSING LANG:" followed by the key.
    std::string Get(const std::string& key) const;
    /// The key's text with each "{name}" replaced by its value.
    std::string Format(const std::string& key,
                       const std::map<std::string, std::string>& values) const;

private:
    std::string m_Code;
    std::map<std::string, std::string> m_Texts;
};

}  // namespace Brivo::Kickline::UI
