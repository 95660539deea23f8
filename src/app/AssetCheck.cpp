/*
 * Gathers faults of the asset folder, and of a settings file when one is given, into a single
 * list, so one run can report many. The manifest is checked first because the sprite names it
 * yields are what the catalogue, screen and language checks compare against. The loaded catalogue
 * is kept for the language check and the profile reading, which get a null pointer when loading
 * failed. Problems arrive in three ways: as messages returned by a check, as caught exceptions,
 * and as log lines written by the game's own loaders.
 */
#include "app/AssetCheck.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/AssetJson.h"
#include "app/LanguageCheck.h"
#include "catalog/CatalogLoader.h"
#include "catalog/Content.h"
#include "platform/audio/MixerAudio.h"
#include "platform/core/AssetFile.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/localization/LanguageCode.h"
#include "platform/localization/Localization.h"
#include "platform/render/FontFile.h"
#include "platform/render/PictureFile.h"
#include "platform/store/SettingsStore.h"
#include "presentation/AdSettings.h"
#include "profile/DataStorage.h"
#include "profile/GameSettings.h"
#include "scenes/SceneSounds.h"
#include "scenes/ScreenClasses.h"
#include "scenes/Templates.h"
#include "tournament/LeagueControl.h"
#include "ui/StoreLinks.h"
#include "ui/kit/ScreenKit.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;

// Returns the names that later checks accept as existing sprites. An entry with a usable "file"
// string is counted even if its ppu or picture is bad: a sprite "ball" with ppu 0 and an absent
// picture gives two problems here, yet "ball" is returned, so the catalogue does not report it
// again. An unreadable manifest returns an empty set, and each sprite the catalogue names is then
// reported too.
std::set<std::string> CheckManifest(const fs::path& assetsDir, std::vector<std::string>& problems) {
    std::set<std::string> names;
    std::set<fs::path> decoded;  // two sprites may share a file
    const fs::path file = assetsDir / "sprites" / "manifest.json";
    nlohmann::json manifest;
    if (!ParseAssetJson(file, manifest, problems)) return names;
    if (!manifest.is_object()) {
        problems.push_back(file.string() + ": must be an object of sprites");
        return names;
    }
    for (const auto& [name, entry] : manifest.items()) {
        const std::string where = file.string() + ": " + name;
        // The order of the tests matters: indexing a number or a string by key throws in
        // nlohmann::json, and indexing an absent key is no plain lookup, so the type and
        // contains() are tested before [].
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            problems.push_back(where + ": needs a \"file\"");
            continue;
        }
        // There is no continue here, so an entry with a bad ppu still has its picture checked.
        if (!entry.contains("ppu") || !entry["ppu"].is_number() || entry["ppu"].get<double>() <= 0)
            problems.push_back(where + ": needs a positive \"ppu\"");
        const fs::path picture = assetsDir / entry["file"].get<std::string>();
        // A missing picture is reported for each sprite that names it, but one that exists is
        // decoded once: insert().second is false for the second sprite with the same path, so a
        // broken shared file gives one problem and not two.
        if (!fs::is_regular_file(picture)) {
            problems.push_back(where + ": picture " + picture.string() + " is missing");
        } else if (decoded.insert(picture).second) {
            // Decoded as the game decodes it: a text file named .png must not pass.
            std::string error;
            if (!kl::PictureFile::Load(picture, error)) problems.push_back(error);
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
    // The comparison is case-sensitive, so "goal.OGG" is reported just as "goal.wav" is.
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
    // The sink turns whatever the mixer logs into a problem, which is how a clip that fails to
    // decode gets into the list without a return value being looked at. The log is declared before
    // the mixer, so it is destroyed after it and the pointer in the options stays valid
    // throughout.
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
    // The layouts are checked inside the scene's build callback because kit.Check needs a scene to
    // build them in; LoadNow sets that off. The callback refers to kit and problems by reference,
    // so both must outlive the engine, as the declaration order ensures. If the theme or the text
    // table throws while loading, that gives one problem and no layout is checked.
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

}  // namespace

std::vector<std::string> CheckAssets(const fs::path& assetsDir, const fs::path& settingsFile) {
    std::vector<std::string> problems;
    const std::set<std::string> sprites = CheckManifest(assetsDir, problems);

    const fs::path catalogFile = assetsDir / "catalog.json";
    std::optional<Catalog::Content> catalogue;
    try {
        // The catalogue is emplaced before its templates are resolved. If LoadCatalog throws, the
        // optional stays empty and later checks get null; if a later step throws, the loaded
        // content remains available to them.
        Catalog::Content& content = catalogue.emplace(Catalog::LoadCatalog(catalogFile));
        kl::TemplateLibrary library;
        Scenes::RegisterTemplates(library, content);
        for (const auto& m : Catalog::ResolveTemplates(content, library))
            problems.push_back(catalogFile.string() + ": " + m);
        // An empty sprite name passes, meaning the entry has no picture to look up. The indexes in
        // the messages count from 0, so "m_Teams[0]" is the first team.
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
    // ttfHere is true when this call started SDL_ttf itself, and TTF_Quit below then balances that
    // start. If SDL_ttf was already running, TTF_Init is not called, ttfHere is false and the
    // library is left running for its other user. The second TTF_WasInit covers both cases.
    const bool ttfHere = TTF_WasInit() == 0 && TTF_Init() == 0;
    const bool ttf = TTF_WasInit() > 0;
    // directory_iterator throws on a folder that does not exist, and no try surrounds this loop. A
    // missing folder skips the loop, leaves font false and is reported as having no font file.
    if (fs::is_directory(assetsDir / "fonts"))
        for (const auto& f : fs::directory_iterator(assetsDir / "fonts")) {
            if (f.path().extension() != ".ttf" && f.path().extension() != ".otf") continue;
            font = true;
            if (!ttf) continue;
            // Opened as the game opens it: a file that is no font must not pass.
            std::string error;
            if (!kl::FontFile::Open(f.path(), 24, error)) problems.push_back(error);
        }
    // The per-language fonts are the language list's: CheckLanguages opens each.
    if (ttfHere) TTF_Quit();
    if (!font) problems.push_back((assetsDir / "fonts").string() + ": no font file");
    CheckSounds(assetsDir, problems);

    CheckScreens(assetsDir, sprites, problems);
    const auto languages = CheckLanguages(assetsDir, sprites, catalogue ? &*catalogue : nullptr);
    problems.insert(problems.end(), languages.begin(), languages.end());

    const UI::StoreLinks links = UI::StoreLinks::Load(UI::StoreLinks::FileOf(assetsDir));
    problems.insert(problems.end(), links.Problems().begin(), links.Problems().end());
    const AdSettings ads = AdSettings::Load(AdSettings::FileOf(assetsDir));
    problems.insert(problems.end(), ads.Problems().begin(), ads.Problems().end());

    // A settings file that does not exist is no problem. When the file is unusable its ignored
    // lines are still listed, but its values are not tried out.
    if (!settingsFile.empty() && fs::exists(settingsFile)) {
        // The same reading the game makes, so both agree on which keys are bad.
        const auto reading = kl::SettingsStore::Read(settingsFile);
        if (!reading.unusable.empty())
            problems.push_back(settingsFile.string() + ": cannot be used (" + reading.unusable +
                               ")");
        for (const auto& line : reading.ignored)
            problems.push_back(settingsFile.string() + ": " + line);
        // Every value the game would put back to its default, said as the game's log says it.
        if (reading.unusable.empty()) {
            // The values are replayed into a store made here without a path, so the loaders below
            // work on this copy and not on the settings file itself.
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
            // This log has an empty sink; its lines are kept and read back through Lines() once
            // all the loaders have run. Each loader must be given its store and log before its
            // load call, or its messages would not end up here.
            kl::Log lines{kl::Log::Sink{}};
            Catalog::DataStorage profile(&store, nullptr);
            profile.m_Contents = catalogue ? &*catalogue : nullptr;
            profile.m_Log = &lines;
            profile.LoadData();
            Catalog::LeagueControl league(&store);
            league.m_Log = &lines;
            league.LoadData();
            Catalog::GameSettings settings;
            settings.m_Store = &store;
            settings.m_Log = &lines;
            settings.Load();
            kl::Localization languages(assetsDir);
            languages.Attach(&store, &lines, nullptr);
            // The returned language is dropped on purpose: the call is made for what it logs about
            // the saved choice.
            languages.CurrentLanguage();
            for (const auto& line : lines.Lines())
                problems.push_back(settingsFile.string() + ": " + line);
        }
    }
    return problems;
}

}  // namespace Brivo::Kickline::App
