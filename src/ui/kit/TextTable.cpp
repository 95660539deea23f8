/*
 * Answers text lookups from one of two sources: the live localisation when m_Live is set, else the
 * table's own map and code. Each query makes that choice anew, so a live table follows a language
 * change without being rebuilt, and Format builds on Get to work with either.
 */
#include "ui/kit/TextTable.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/AssetFile.h"
#include "platform/localization/Localization.h"
#include "platform/localization/ShownNumber.h"

namespace Brivo::Kickline::UI {

std::filesystem::path TextTable::FileOf(const std::filesystem::path& assetsDir,
                                        const std::string& code) {
    return assetsDir / "Languages" / code / "strings.json";
}

TextTable TextTable::Load(const std::filesystem::path& assetsDir, const std::string& code) {
    const auto file = FileOf(assetsDir, code);
    const auto text = kl::AssetFile::Read(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    try {
        // Converting to a map of strings throws on a value that isn't a string, so bad syntax and
        // a wrong shape both reach the catch below and are reported with the file's name.
        return TextTable(code,
                         nlohmann::json::parse(*text).get<std::map<std::string, std::string>>());
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": must be an object of key to text: " + e.what());
    }
}

std::string TextTable::Code() const {
    return m_Live ? m_Live->CurrentLanguageName() : m_Code;
}

bool TextTable::Has(const std::string& key) const {
    return m_Live ? m_Live->HasText(key) : m_Texts.count(key) > 0;
}

std::string TextTable::Get(const std::string& key) const {
    if (m_Live) return m_Live->GetText(key);
    const auto it = m_Texts.find(key);
    return it == m_Texts.end() ? "MISSING LANG:" + key : it->second;
}

std::string TextTable::Number(long long value) const {
    return m_Live ? m_Live->Number(value) : kl::ShownNumber::Format(value);
}

std::string TextTable::Digits(std::string_view text) const {
    return m_Live ? m_Live->Digits(text) : std::string(text);
}

std::string TextTable::Format(const std::string& key,
                              const std::map<std::string, std::string>& values) const {
    std::string text = Get(key);
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + name + "}";
        // The search resumes after the inserted value, so a value holding its own mark can't loop
        // forever. "{n} of {n}" with n = "3" becomes "3 of 3"; a mark with no entry in `values`
        // stays as written.
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace Brivo::Kickline::UI
