#include "app/LanguageCheck.h"

#include <SDL_ttf.h>

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/AssetJson.h"
#include "catalog/CatalogNames.h"
#include "catalog/Content.h"
#include "platform/core/AssetFile.h"
#include "platform/localization/LanguageList.h"
#include "platform/render/FontFile.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;
using Keys = std::vector<std::pair<std::string, std::string>>;  // (object path, text key)

/// Every text key a layout names, with the node's path ("Screen/Row/Label").
void CollectTextKeys(const nlohmann::json& node, const std::string& path, Keys& out) {
    if (node.is_array()) {
        for (const auto& child : node)
            CollectTextKeys(child, path, out);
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
    if (node.contains("text") && node.at("text").is_string() && !node.contains("literal"))
        out.emplace_back(here, node.at("text").get<std::string>());
    if (node.contains("children")) CollectTextKeys(node.at("children"), here, out);
}

/// Each layout of every scene with the text keys it uses.
std::vector<std::pair<std::string, Keys>> LayoutKeys(const fs::path& assetsDir,
                                                     std::vector<std::string>& problems) {
    std::vector<std::pair<std::string, Keys>> layouts;
    nlohmann::json scenes;
    if (!ParseAssetJson(assetsDir / "ui" / "scenes.json", scenes, problems) || !scenes.is_object())
        return layouts;
    for (const auto& [scene, entry] : scenes.items())
        for (const auto& name : entry.value("screens", nlohmann::json::array())) {
            const std::string layout = "ui/screens/" + name.get<std::string>() + ".json";
            nlohmann::json root;
            std::vector<std::string> ignored;  // the screen check reports bad layouts
            if (!ParseAssetJson(assetsDir / layout, root, ignored)) continue;
            layouts.emplace_back(layout, Keys{});
            CollectTextKeys(root, "", layouts.back().second);
        }
    return layouts;
}

/// The language's table, its keys against the layouts' and the default table's, and its
/// direction against the list's.
void CheckTable(const fs::path& file, const kl::LanguageEntry& language,
                const std::vector<std::pair<std::string, Keys>>& layouts,
                const nlohmann::json* reference, std::vector<std::string>& problems) {
    nlohmann::json table;
    if (!ParseAssetJson(file, table, problems)) return;
    if (!table.is_object()) {
        problems.push_back(file.string() + ": must be an object of key to text");
        return;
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
    for (const auto& [layout, keys] : layouts)
        for (const auto& [where, key] : keys)
            if (!has(key) && reported.insert(layout + where + key).second)
                problems.push_back(file.string() + ": no text '" + key + "', which " + layout +
                                   ": " + where + " uses");
    if (reference && reference->is_object())
        for (const auto& [key, value] : reference->items())
            if (!has(key))
                problems.push_back(file.string() + ": no text '" + key +
                                   "', which the default language's table has");
}

void CheckFont(const fs::path& file, std::vector<std::string>& problems) {
    if (!kl::AssetFile::Exists(file)) {
        problems.push_back(file.string() + ": the font " + kl::LanguageList::kFile +
                           " names is missing");
        return;
    }
    const bool here = TTF_WasInit() == 0 && TTF_Init() == 0;
    if (TTF_WasInit() > 0) {
        // Opened as the game opens it: a file that is no font, or a cut one, must not pass.
        std::string error;
        if (!kl::FontFile::Open(file, 24, error)) problems.push_back(error);
    }
    if (here) TTF_Quit();
}

/// The names file of a language other than English names every team, and only entries the
/// catalogue has.
void CheckNames(const fs::path& assetsDir, const std::string& code,
                const Catalog::Content& catalogue, std::vector<std::string>& problems) {
    const fs::path file = Catalog::NamesFileOf(assetsDir, code);
    if (!kl::AssetFile::Exists(file)) {
        if (code != "EN")
            problems.push_back(file.string() +
                               ": missing; the language names no team (they show in English)");
        return;
    }
    Catalog::Content named = catalogue;
    try {
        Catalog::LoadCatalogNames(named, file, code);
    } catch (const std::exception& e) {
        problems.push_back(e.what());
        return;
    }
    if (code == "EN") return;
    for (const auto& team : Catalog::TeamsWithoutName(named, code))
        problems.push_back(file.string() + ": m_Teams: no name for \"" + team + "\"");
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
    const auto layouts = LayoutKeys(assetsDir, problems);
    nlohmann::json reference;
    std::vector<std::string> unused;  // a broken default table is reported with its language
    const std::string defaultCode(kl::LanguageName(list.Default()));
    const bool haveReference =
        ParseAssetJson(languages / defaultCode / "strings.json", reference, unused);

    for (const auto& language : list.Entries()) {
        const std::string code(kl::LanguageName(language.code));
        CheckTable(languages / code / "strings.json", language, layouts,
                   haveReference && language.code != list.Default() ? &reference : nullptr,
                   problems);
        CheckFont(assetsDir / language.font, problems);
        if (!sprites.count(language.flag))
            problems.push_back(listFile.string() + ": " + code + ": flag '" + language.flag +
                               "' is not in the sprite manifest");
        if (catalogue) CheckNames(assetsDir, code, *catalogue, problems);
    }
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
