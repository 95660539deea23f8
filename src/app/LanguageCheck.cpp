#include "app/LanguageCheck.h"

#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/AssetJson.h"
#include "catalog/CatalogNames.h"
#include "catalog/Content.h"
#include "platform/core/AssetFile.h"
#include "platform/localization/LanguageList.h"
#include "platform/render/FontCoverage.h"
#include "platform/render/FontFile.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;
using Keys = std::vector<std::pair<std::string, std::string>>;  // (object path, text key)

/// What a layout shows: the text keys it names and the texts it gives as they are, each with
/// the node's path ("Screen/Row/Label").
struct LayoutTexts {
    std::string file;  // "ui/screens/<name>.json"
    Keys keys;
    Keys literals;  // (object path, text)
};

void CollectTexts(const nlohmann::json& node, const std::string& path, LayoutTexts& out) {
    if (node.is_array()) {
        for (const auto& child : node)
            CollectTexts(child, path, out);
        return;
    }
    if (!node.is_object()) return;
    std::string here = path;
    for (const char* naming : {"screen", "name", "handler"})
        if (node.contains(naming) && node.at(naming).is_string()) {
            here = path.empty() ? node.at(naming).get<std::string>()
                                : path + "/" + node.at(naming).get<std::string>();
            break;
        }
    if (node.contains("literal")) {
        if (node.at("literal").is_string())
            out.literals.emplace_back(here, node.at("literal").get<std::string>());
    } else if (node.contains("text") && node.at("text").is_string()) {
        out.keys.emplace_back(here, node.at("text").get<std::string>());
    }
    if (node.contains("children")) CollectTexts(node.at("children"), here, out);
}

/// Each layout of every scene with the texts it uses.
std::vector<LayoutTexts> Layouts(const fs::path& assetsDir, std::vector<std::string>& problems) {
    std::vector<LayoutTexts> layouts;
    nlohmann::json scenes;
    if (!ParseAssetJson(assetsDir / "ui" / "scenes.json", scenes, problems) || !scenes.is_object())
        return layouts;
    for (const auto& [scene, entry] : scenes.items())
        for (const auto& name : entry.value("screens", nlohmann::json::array())) {
            const std::string layout = "ui/screens/" + name.get<std::string>() + ".json";
            nlohmann::json root;
            std::vector<std::string> ignored;  // the screen check reports bad layouts
            if (!ParseAssetJson(assetsDir / layout, root, ignored)) continue;
            layouts.push_back({layout, {}, {}});
            CollectTexts(root, "", layouts.back());
        }
    return layouts;
}

/// The language's table, its keys against the layouts' and the default table's, and its
/// direction against the list's. Returns the table, null when it cannot be read.
nlohmann::json CheckTable(const fs::path& file, const kl::LanguageEntry& language,
                          const std::vector<LayoutTexts>& layouts, const nlohmann::json* reference,
                          std::vector<std::string>& problems) {
    nlohmann::json table;
    if (!ParseAssetJson(file, table, problems)) return nullptr;
    if (!table.is_object()) {
        problems.push_back(file.string() + ": must be an object of key to text");
        return nullptr;
    }
    const auto has = [&table](const std::string& key) {
        return table.contains(key) && table.at(key).is_string();
    };
    const std::string listed = language.direction == kl::TextDirection::RightToLeft ? "RTL" : "LTR";
    if (table.contains("LANGUAGE_ALLIGNMENT") && table["LANGUAGE_ALLIGNMENT"] != listed)
        problems.push_back(file.string() + ": \"LANGUAGE_ALLIGNMENT\" is not \"" + listed +
                           "\", the direction " + kl::LanguageList::kFile +
                           " gives (the list's is used)");
    std::set<std::string> reported;
    for (const auto& layout : layouts)
        for (const auto& [where, key] : layout.keys)
            if (!has(key) && reported.insert(layout.file + where + key).second)
                problems.push_back(file.string() + ": no text '" + key + "', which " + layout.file +
                                   ": " + where + " uses");
    if (reference && reference->is_object())
        for (const auto& [key, value] : reference->items())
            if (!has(key))
                problems.push_back(file.string() + ": no text '" + key +
                                   "', which the default language's table has");
    return table;
}

/// The language's font, opened as the game opens it: a file that is no font, or a cut one,
/// must not pass. Null when it is missing or broken, or SDL_ttf is not running.
kl::UniqueFont CheckFont(const fs::path& file, std::vector<std::string>& problems) {
    if (!kl::AssetFile::Exists(file)) {
        problems.push_back(file.string() + ": the font " + kl::LanguageList::kFile +
                           " names is missing");
        return nullptr;
    }
    if (TTF_WasInit() == 0) return nullptr;
    std::string error;
    kl::UniqueFont font = kl::FontFile::Open(file, 24, error);
    if (!font) problems.push_back(error);
    return font;
}

/// The names file of a language other than English names every team, and only entries the
/// catalogue has. Returns the catalogue with the language's names (its own English ones when
/// the language has no file), nothing when the file cannot be read.
std::optional<Catalog::Content> CheckNames(const fs::path& assetsDir, const std::string& code,
                                           const Catalog::Content& catalogue,
                                           std::vector<std::string>& problems) {
    const fs::path file = Catalog::NamesFileOf(assetsDir, code);
    Catalog::Content named = catalogue;
    if (!kl::AssetFile::Exists(file)) {
        if (code != "EN")
            problems.push_back(file.string() +
                               ": missing; the language names no team (they show in English)");
        return named;
    }
    try {
        Catalog::LoadCatalogNames(named, file, code);
    } catch (const std::exception& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
    if (code != "EN")
        for (const auto& team : Catalog::TeamsWithoutName(named, code))
            problems.push_back(file.string() + ": m_Teams: no name for \"" + team + "\"");
    return named;
}

/// A text the game shows: the file it comes from, what in that file, and the text.
struct Shown {
    std::string file;
    std::string what;
    std::string text;
};

/// The catalogue's names as language `code` shows them: its own, else the English one.
std::vector<Shown> NamesShown(const Catalog::Content& named, const std::string& code,
                              const std::string& file) {
    std::vector<Shown> out;
    const auto add = [&](const char* section, const std::string& english,
                         const Catalog::LocalNames& names) {
        out.push_back(
            {file, std::string(section) + " \"" + english + "\"", names.Or(code, english)});
    };
    for (const auto& team : named.m_Teams) {
        add("m_Teams", team.Name, team.Names);
        for (const auto& player : team.Players)
            add("Players", player.PlayerName, player.Names);
    }
    for (const auto& ball : named.m_Balls)
        add("m_Balls", ball.m_EnglishTitle, ball.Names);
    for (const auto& field : named.m_Fields)
        add("m_Fields", field.Name, field.Names);
    for (const auto& match : named.m_DailyMatches)
        add("m_DailyMatches", match.m_EnglishTitle, match.Names);
    return out;
}

/// Every character a language shows is in its font: SDL_ttf draws a missing one as an empty
/// box. One message per text, with every character it lacks.
void CheckGlyphs(TTF_Font& font, const std::string& code, const fs::path& fontFile,
                 const std::vector<Shown>& texts, std::vector<std::string>& problems) {
    const kl::FontCoverage coverage(font);
    for (const auto& shown : texts) {
        const std::vector<char32_t> missing = coverage.Missing(shown.text);
        if (missing.empty()) continue;
        std::string characters;
        for (const char32_t c : missing)
            characters += (characters.empty() ? "" : " ") + kl::FontCoverage::Name(c);
        problems.push_back(shown.file + ": " + code + ": " + shown.what + " has " + characters +
                           ", which its font " + fontFile.string() + " lacks");
    }
}

}  // namespace

std::vector<std::string> CheckLanguages(const fs::path& assetsDir,
                                        const std::set<std::string>& sprites,
                                        const Catalog::Content* catalogue) {
    std::vector<std::string> problems;
    kl::LanguageList list;
    try {
        list = kl::LanguageList::Load(assetsDir);
    } catch (const std::exception& e) {
        problems.push_back(e.what());
        return problems;
    }
    const fs::path languages = assetsDir / "Languages";
    const fs::path listFile = assetsDir / kl::LanguageList::kFile;
    const auto layouts = Layouts(assetsDir, problems);
    nlohmann::json reference;
    std::vector<std::string> unused;  // a broken default table is reported with its language
    const std::string defaultCode(kl::LanguageName(list.Default()));
    const bool haveReference =
        ParseAssetJson(languages / defaultCode / "strings.json", reference, unused);

    const bool ttfHere = TTF_WasInit() == 0 && TTF_Init() == 0;
    for (const auto& language : list.Entries()) {
        const std::string code(kl::LanguageName(language.code));
        const fs::path tableFile = languages / code / "strings.json";
        const nlohmann::json table = CheckTable(
            tableFile, language, layouts,
            haveReference && language.code != list.Default() ? &reference : nullptr, problems);
        const kl::UniqueFont font = CheckFont(assetsDir / language.font, problems);
        if (!sprites.count(language.flag))
            problems.push_back(listFile.string() + ": " + code + ": flag '" + language.flag +
                               "' is not in the sprite manifest");
        std::optional<Catalog::Content> named;
        if (catalogue) named = CheckNames(assetsDir, code, *catalogue, problems);
        if (!font) continue;
        // What the language shows: its texts, the catalogue's names in it and the layouts' own
        // texts (every label takes the language's font).
        std::vector<Shown> shown;
        if (table.is_object())
            for (const auto& [key, text] : table.items())
                if (text.is_string())
                    shown.push_back({tableFile.string(), "text '" + key + "'", text});
        if (named) {
            const fs::path names = Catalog::NamesFileOf(assetsDir, code);
            const fs::path from = kl::AssetFile::Exists(names) ? names : assetsDir / "catalog.json";
            for (auto& name : NamesShown(*named, code, from.string()))
                shown.push_back(std::move(name));
        }
        for (const auto& layout : layouts)
            for (const auto& [where, text] : layout.literals)
                shown.push_back(
                    {(assetsDir / layout.file).string(), "literal text of " + where, text});
        CheckGlyphs(*font, code, assetsDir / language.font, shown, problems);
    }
    if (ttfHere) TTF_Quit();
    // Texts the list leaves out are a language nobody can switch to. Every code is tried, as
    // the game's own file access cannot list folders on the phone.
    for (int i = 0; !kl::LanguageName(static_cast<kl::LanguageCode>(i)).empty(); ++i) {
        const auto code = static_cast<kl::LanguageCode>(i);
        const fs::path table = languages / std::string(kl::LanguageName(code)) / "strings.json";
        if (!list.Find(code) && kl::AssetFile::Exists(table))
            problems.push_back(table.string() + ": a language " + listFile.string() +
                               " does not list");
    }
    return problems;
}

}  // namespace Brivo::Kickline::App
