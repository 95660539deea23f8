/*
 * Fills the catalogue's entries with their names in other languages, one JSON file per language.
 * `LoadListedNames` goes through the language list and hands each file that exists to
 * `LoadCatalogNames`, which reads it and passes the JSON to `ParseCatalogNames`. There each
 * section gets a lookup from English name to the entry's own `LocalNames`, so a text found is
 * written straight into `content`. Checking and writing go together: when an entry throws, the
 * names before it are already set.
 */
#include "catalog/CatalogNames.h"

#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "catalog/CatalogFile.h"
#include "platform/core/AssetFile.h"
#include "platform/localization/LanguageList.h"

namespace Brivo::Kickline::Catalog {
namespace {

using nlohmann::json;
using ByName = std::map<std::string, LocalNames*, std::less<>>;

[[noreturn]] void Fail(const std::string& source, const std::string& what) {
    throw CatalogError(source + ": " + what);
}

/// Adds an entry under its English name; a name two entries share stands for neither (null).
void Add(ByName& out, const std::string& english, LocalNames& names) {
    // An entry without an English name gets no key, so a names file cannot address it.
    if (english.empty()) return;
    const auto [it, added] = out.emplace(english, &names);
    // The key stays, with null, instead of being erased: if three entries share a name, the third
    // still finds it taken and cannot slip in as the only owner.
    if (!added) it->second = nullptr;
}

// Takes the entries by mutable reference because the map keeps pointers into them; the vector must
// not grow or move while the map is in use.
template <class T, class NameOf>
ByName Index(std::vector<T>& entries, NameOf name) {
    ByName out;
    for (auto& entry : entries)
        Add(out, name(entry), entry.Names);
    return out;
}

/// Each section's entries by their English name.
std::vector<std::pair<std::string_view, ByName>> Sections(Content& c) {
    // Players of all teams share one map, so the same English name in two teams counts as
    // ambiguous.
    ByName players;
    for (auto& team : c.m_Teams)
        for (auto& player : team.Players)
            Add(players, player.PlayerName, player.Names);
    return {
        {"m_Teams", Index(c.m_Teams, [](const Team& t) { return t.Name; })},
        {"Players", std::move(players)},
        {"m_Balls", Index(c.m_Balls, [](const Ball& b) { return b.m_EnglishTitle; })},
        {"m_Fields", Index(c.m_Fields, [](const Field& f) { return f.Name; })},
        {"m_DailyMatches",
         Index(c.m_DailyMatches, [](const DailyMatch& d) { return d.m_EnglishTitle; })},
    };
}

}  // namespace

std::filesystem::path NamesFileOf(const std::filesystem::path& assetsDir, const std::string& code) {
    return assetsDir / "Languages" / code / "catalog.json";
}

void ParseCatalogNames(Content& content, const json& root, const std::string& source,
                       const std::string& code) {
    if (!root.is_object()) Fail(source, "must be an object of sections (\"m_Teams\": {...})");
    auto sections = Sections(content);
    for (const auto& [section, names] : root.items()) {
        auto found = sections.begin();
        while (found != sections.end() && found->first != section)
            ++found;
        if (found == sections.end())
            Fail(source, "unknown section \"" + section +
                             "\" (m_Teams, Players, m_Balls, m_Fields, m_DailyMatches)");
        if (!names.is_object())
            Fail(source, section + " must be an object from English name to name");
        for (const auto& [english, text] : names.items()) {
            const std::string where = section + ": \"" + english + "\"";
            const auto entry = found->second.find(english);
            if (entry == found->second.end())
                Fail(source, where + " is no entry of the catalogue (names go by the English one)");
            // A shared English name is an error only once a names file uses it; the catalogue
            // itself may hold such names.
            if (!entry->second) Fail(source, where + " is the English name of two entries");
            if (!text.is_string() || text.get_ref<const std::string&>().empty())
                Fail(source, where + " must be a non-empty text");
            entry->second->Set(code, text.get<std::string>());
        }
    }
}

void LoadCatalogNames(Content& content, const std::filesystem::path& file,
                      const std::string& code) {
    ParseCatalogNames(content, ReadCatalogFile(file), file.string(), code);
}

void LoadListedNames(Content& content, const std::filesystem::path& assetsDir,
                     const kl::LanguageList& languages) {
    for (const auto& language : languages.Entries()) {
        const std::string code(kl::LanguageName(language.code));
        const auto file = NamesFileOf(assetsDir, code);
        // A missing file is skipped, but one that exists and is faulty throws, and the languages
        // after it are then not loaded.
        if (kl::AssetFile::Exists(file)) LoadCatalogNames(content, file, code);
    }
}

std::vector<std::string> TeamsWithoutName(const Content& content, const std::string& code) {
    std::vector<std::string> out;
    for (const auto& team : content.m_Teams)
        if (team.Names.In(code).empty()) out.push_back(team.Name);
    return out;
}

}  // namespace Brivo::Kickline::Catalog
