#include "app/AssetCheck.h"

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "catalog/CatalogLoader.h"
#include "catalog/Content.h"
#include "platform/core/Context.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "scenes/ScreenClasses.h"
#include "scenes/Templates.h"
#include "ui/kit/ScreenKit.h"

namespace Brivo::Kickline::App {
namespace {

namespace fs = std::filesystem;

bool ParseFile(const fs::path& file, nlohmann::json& out, std::vector<std::string>& problems) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return false;
    }
    out = nlohmann::json::parse(in, nullptr, false);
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
        if (!fs::is_regular_file(picture))
            problems.push_back(where + ": picture " + picture.string() + " is missing");
        names.insert(name);
    }
    return names;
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

}  // namespace

std::vector<std::string> CheckAssets(const fs::path& assetsDir, const fs::path& settingsFile) {
    std::vector<std::string> problems;
    const std::set<std::string> sprites = CheckManifest(assetsDir, problems);

    const fs::path catalogFile = assetsDir / "catalog.json";
    try {
        Catalog::Content content = Catalog::LoadCatalog(catalogFile);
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
    if (fs::is_directory(assetsDir / "fonts"))
        for (const auto& f : fs::directory_iterator(assetsDir / "fonts"))
            font |= f.path().extension() == ".ttf" || f.path().extension() == ".otf";
    if (!font) problems.push_back((assetsDir / "fonts").string() + ": no font file");

    CheckScreens(assetsDir, sprites, problems);

    if (!settingsFile.empty() && fs::exists(settingsFile)) {
        nlohmann::json settings;
        if (ParseFile(settingsFile, settings, problems) && !settings.is_object())
            problems.push_back(settingsFile.string() + ": must be an object of keys");
    }
    return problems;
}

}  // namespace Brivo::Kickline::App
