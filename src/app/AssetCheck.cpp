#include "app/AssetCheck.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "catalog/CatalogLoader.h"
#include "catalog/Content.h"
#include "catalog/DataStorage.h"
#include "catalog/StoredChoices.h"
#include "platform/audio/MixerAudio.h"
#include "platform/core/AssetFile.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/localization/LanguageCode.h"
#include "platform/store/SettingsStore.h"
#include "presentation/AdSettings.h"
#include "scenes/SceneSounds.h"
#include "scenes/ScreenClasses.h"
#include "scenes/Templates.h"
#include "ui/StoreLinks.h"
#include "ui/kit/ScreenKit.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;

bool ParseFile(const fs::path& file, nlohmann::json& out, std::vector<std::string>& problems) {
    const auto text = kl::AssetFile::Read(file);
    if (!text) {
        problems.push_back(file.string() + ": cannot be read");
        return false;
    }
    out = nlohmann::json::parse(*text, nullptr, false);
    if (out.is_discarded()) {
        problems.push_back(file.string() + ": not valid JSON");
        return false;
    }
    return true;
}

std::set<std::string> CheckManifest(const fs::path& assetsDir, std::vector<std::string>& problems) {
    std::set<std::string> names;
    const fs::path file = assetsDir / "sprites" / "manifest.json";
    nlohmann::json manifest;
    if (!ParseFile(file, manifest, problems)) return names;
    if (!manifest.is_object()) {
        problems.push_back(file.string() + ": must be an object of sprites");
        return names;
    }
    for (const auto& [name, entry] : manifest.items()) {
        const std::string where = file.string() + ": " + name;
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            problems.push_back(where + ": needs a \"file\"");
            continue;
        }
        if (!entry.contains("ppu") || !entry["ppu"].is_number() || entry["ppu"].get<double>() <= 0)
            problems.push_back(where + ": needs a positive \"ppu\"");
        const fs::path picture = assetsDir / entry["file"].get<std::string>();
        if (!fs::is_regular_file(picture)) {
            problems.push_back(where + ": picture " + picture.string() + " is missing");
        } else {
            // Decoded as the game decodes it: a text file named .png must not pass.
            const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
                IMG_Load_RW(kl::AssetFile::Open(picture).release(), 1), &SDL_FreeSurface);
            if (!pixels)
                problems.push_back(where + ": picture " + picture.string() +
                                   " cannot be decoded (" + IMG_GetError() + ")");
        }
        names.insert(name);
    }
    return names;
}

/// Every file of the sound folder is a clip that decodes the way the game decodes it (a scene's
/// music as music, the rest as effects), on SDL's dummy driver so nothing is heard; the mixer's
/// log lines name the files. Every clip the code plays by name must be there.
void CheckSounds(const fs::path& assetsDir, std::vector<std::string>& problems) {
    const fs::path dir = assetsDir / "sounds";
    for (const auto& file : kl::AssetFile::List(dir))
        if (fs::path(file).extension() != ".ogg")
            problems.push_back((dir / file).string() +
                               ": not a sound clip (the game plays <name>.ogg files)");
    const std::vector<std::string> clips = Scenes::SoundClips(assetsDir);
    const auto has = [&clips](const std::string& clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    };
    for (const auto& clip : Scenes::SoundsTheCodePlays())
        if (!has(clip))
            problems.push_back((dir / (clip + ".ogg")).string() +
                               ": missing; the game plays the sound '" + clip + "'");
    kl::Log log([&problems](std::string_view line) { problems.emplace_back(line); });
    log.SetKeepLines(false);
    kl::MixerAudio::Options options;
    options.soundsDir = dir;
    options.log = &log;
    options.output = kl::MixerAudio::Output::Dummy;
    try {
        kl::MixerAudio audio(options);
        const std::vector<std::string> music = Scenes::SceneMusic();
        for (const auto& clip : clips) {
            if (std::find(music.begin(), music.end(), clip) != music.end())
                audio.LoadMusic(clip);
            else
                audio.LoadEffect(clip);
        }
    } catch (const std::exception& e) {
        problems.push_back(dir.string() + ": cannot be checked: " + e.what());
    }
}

/// Builds every layout of every scene in a scratch scene, as the game would, and collects what
/// is wrong with each (file and object named).
void CheckScreens(const fs::path& assetsDir, const std::set<std::string>& sprites,
                  std::vector<std::string>& problems) {
    try {
        UI::ScreenKit kit(UI::Theme::Load(assetsDir / "ui" / "theme.json"),
                          UI::TextTable::Load(assetsDir, "EN"), Scenes::ScreenClasses(), assetsDir);
        kit.SetSprites(sprites);
        kl::Engine engine(kl::Services::ForTests());
        engine.Scenes().Register("AssetCheck", [&](kl::Scene& scratch) {
            for (auto& p : kit.Check(scratch))
                problems.push_back((assetsDir / p).string());
        });
        engine.Scenes().LoadNow("AssetCheck");
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
}

/// Every text key a layout names, with the node's path ("Screen/Row/Label").
void CollectTextKeys(const nlohmann::json& node, const std::string& path,
                     std::vector<std::pair<std::string, std::string>>& out) {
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

/// Each language's tables and assets: the direction key, the font, every key a layout uses
/// and every key the English table has (code writes those), naming the file and the key.
void CheckLanguages(const fs::path& assetsDir, std::vector<std::string>& problems) {
    const fs::path languages = assetsDir / "Languages";
    nlohmann::json english;
    std::vector<std::string> unused;
    const bool haveEnglish = ParseFile(languages / "EN" / "strings.json", english, unused);
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> layouts;
    nlohmann::json scenes;
    if (ParseFile(assetsDir / "ui" / "scenes.json", scenes, problems) && scenes.is_object())
        for (const auto& [scene, entry] : scenes.items())
            for (const auto& name : entry.value("screens", nlohmann::json::array())) {
                const std::string layout = "ui/screens/" + name.get<std::string>() + ".json";
                nlohmann::json root;
                std::vector<std::string> ignored;  // the screen check reports bad layouts
                if (!ParseFile(assetsDir / layout, root, ignored)) continue;
                layouts.emplace_back(layout, std::vector<std::pair<std::string, std::string>>{});
                CollectTextKeys(root, "", layouts.back().second);
            }
    std::error_code ec;
    for (const auto& dir : fs::directory_iterator(languages, ec)) {
        const std::string code = dir.path().filename().string();
        if (!dir.is_directory() || !kl::LanguageFromName(code)) continue;
        const fs::path file = dir.path() / "strings.json";
        nlohmann::json table;
        if (!ParseFile(file, table, problems)) continue;
        if (!table.is_object()) {
            problems.push_back(file.string() + ": must be an object of key to text");
            continue;
        }
        const auto has = [&table](const std::string& key) {
            return table.contains(key) && table.at(key).is_string();
        };
        const std::string direction =
            has("LANGUAGE_ALLIGNMENT") ? table["LANGUAGE_ALLIGNMENT"] : "";
        if (direction != "LTR" && direction != "RTL")
            problems.push_back(file.string() +
                               ": \"LANGUAGE_ALLIGNMENT\" must be \"LTR\" or \"RTL\"");
        std::set<std::string> reported;
        for (const auto& [layout, keys] : layouts)
            for (const auto& [where, key] : keys)
                if (!has(key) && reported.insert(layout + where + key).second)
                    problems.push_back(file.string() + ": no text '" + key + "', which " + layout +
                                       ": " + where + " uses");
        if (haveEnglish && english.is_object() && code != "EN")
            for (const auto& [key, value] : english.items())
                if (!has(key))
                    problems.push_back(file.string() + ": no text '" + key +
                                       "', which the English table has");
        bool font = false;
        for (const auto& asset : fs::directory_iterator(languages / "Assets" / code, ec))
            font = font || asset.path().stem() == "font";
        if (!font) problems.push_back((languages / "Assets" / code).string() + ": no \"font\"");
    }
}

}  // namespace

std::vector<std::string> CheckAssets(const fs::path& assetsDir, const fs::path& settingsFile) {
    std::vector<std::string> problems;
    const std::set<std::string> sprites = CheckManifest(assetsDir, problems);

    const fs::path catalogFile = assetsDir / "catalog.json";
    std::optional<Catalog::Content> catalogue;
    try {
        Catalog::Content& content = catalogue.emplace(Catalog::LoadCatalog(catalogFile));
        kl::TemplateLibrary library;
        Scenes::RegisterTemplates(library, content);
        for (const auto& m : Catalog::ResolveTemplates(content, library))
            problems.push_back(catalogFile.string() + ": " + m);
        auto needSprite = [&](const std::string& entry, const std::string& sprite) {
            if (!sprite.empty() && !sprites.count(sprite))
                problems.push_back(catalogFile.string() + ": " + entry + ": sprite '" + sprite +
                                   "' is not in the sprite manifest");
        };
        for (std::size_t i = 0; i < content.m_Teams.size(); ++i)
            needSprite("m_Teams[" + std::to_string(i) + "] (" + content.m_Teams[i].Name + ")",
                       content.m_Teams[i].FlagImage);
        for (std::size_t i = 0; i < content.m_Balls.size(); ++i)
            needSprite("m_Balls[" + std::to_string(i) + "]", content.m_Balls[i].m_Icon);
        for (std::size_t i = 0; i < content.m_Fields.size(); ++i) {
            needSprite("m_Fields[" + std::to_string(i) + "]", content.m_Fields[i].Icon);
            needSprite("m_Fields[" + std::to_string(i) + "]", content.m_Fields[i].BigImage);
        }
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }

    bool font = false;
    const bool ttfHere = TTF_WasInit() == 0 && TTF_Init() == 0;
    const bool ttf = TTF_WasInit() > 0;
    if (fs::is_directory(assetsDir / "fonts"))
        for (const auto& f : fs::directory_iterator(assetsDir / "fonts")) {
            if (f.path().extension() != ".ttf" && f.path().extension() != ".otf") continue;
            font = true;
            if (!ttf) continue;
            // Opened as the game opens it: a file that is no font must not pass.
            const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> opened(
                TTF_OpenFontRW(kl::AssetFile::Open(f.path()).release(), 1, 24), &TTF_CloseFont);
            if (!opened)
                problems.push_back(f.path().string() + ": cannot be opened as a font (" +
                                   TTF_GetError() + ")");
        }
    // The per-language fonts open as the game opens them, too.
    std::error_code fontsEc;
    if (ttf)
        for (const auto& f :
             fs::recursive_directory_iterator(assetsDir / "Languages" / "Assets", fontsEc)) {
            if (f.path().extension() != ".ttf" && f.path().extension() != ".otf") continue;
            const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> opened(
                TTF_OpenFontRW(kl::AssetFile::Open(f.path()).release(), 1, 24), &TTF_CloseFont);
            if (!opened)
                problems.push_back(f.path().string() + ": cannot be opened as a font (" +
                                   TTF_GetError() + ")");
        }
    if (ttfHere) TTF_Quit();
    if (!font) problems.push_back((assetsDir / "fonts").string() + ": no font file");
    CheckSounds(assetsDir, problems);

    CheckScreens(assetsDir, sprites, problems);
    CheckLanguages(assetsDir, problems);

    const UI::StoreLinks links = UI::StoreLinks::Load(UI::StoreLinks::FileOf(assetsDir));
    problems.insert(problems.end(), links.Problems().begin(), links.Problems().end());
    const AdSettings ads = AdSettings::Load(AdSettings::FileOf(assetsDir));
    problems.insert(problems.end(), ads.Problems().begin(), ads.Problems().end());

    if (!settingsFile.empty() && fs::exists(settingsFile)) {
        // The same reading the game makes, so both agree on which keys are bad.
        const auto reading = kl::SettingsStore::Read(settingsFile);
        if (!reading.unusable.empty())
            problems.push_back(settingsFile.string() + ": cannot be used (" + reading.unusable +
                               ")");
        for (const auto& line : reading.ignored)
            problems.push_back(settingsFile.string() + ": " + line);
        // The choices the game would put back to their defaults.
        if (catalogue && reading.unusable.empty()) {
            kl::SettingsStore store;
            for (const auto& [key, value] : reading.values)
                std::visit(
                    [&store, &k = key](const auto& v) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            store.SetString(k, v);
                        else
                            store.SetInt(k, v);
                    },
                    value);
            Catalog::DataStorage profile(&store, nullptr);
            profile.LoadData();
            for (const auto& bad : Catalog::FindBadChoices(profile, *catalogue))
                problems.push_back(settingsFile.string() + ": " + bad.Line());
        }
    }
    return problems;
}

}  // namespace Brivo::Kickline::App
