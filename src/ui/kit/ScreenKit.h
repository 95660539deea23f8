#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ui/kit/ScreenData.h"
#include "ui/kit/ScreenTypes.h"
#include "ui/kit/TextTable.h"
#include "ui/kit/Theme.h"

namespace kl {
class Object;
class Scene;
}  // namespace kl

namespace Brivo::Kickline::UI {

class UIControl;

/// Builds screens from their layout files (`assets/ui/screens/<Screen>.json`) with the theme's
/// look: a tree of pieces, each control named after the handler it calls, each screen put into
/// the registry field its layout names. The format (nodes, pieces, `registry`, `bind`,
/// `shownIf`/`activeIf`, the focus keys, `motion`) is docs/data-formats.md, "Screen layouts".
class ScreenKit {
public:
    ScreenKit(Theme theme, TextTable texts, ScreenTypes types, std::filesystem::path assetsDir);

    /// Known sprite names; when set, a layout naming another sprite is a problem.
    void SetSprites(std::set<std::string> sprites) { m_Sprites = std::move(sprites); }

    /// Builds every screen the scene lists in `assets/ui/scenes.json` under a new registry
    /// object, each in the registry field its layout names, and returns the registry. Throws
    /// std::runtime_error naming the file and the object on a bad layout.
    UIControl& BuildScene(kl::Scene& scene, const std::string& sceneName,
                          const ScreenData& data) const;
    /// Builds one screen (file `layout`, relative to the assets folder) under `registry`.
    kl::Object& BuildScreen(kl::Scene& scene, UIControl& registry, const std::string& layout,
                            const ScreenData& data) const;

    /// Every problem of every layout of the scenes in `assets/ui/scenes.json`, each naming its
    /// file and object; builds them in a scratch scene of `scratch`'s engine.
    std::vector<std::string> Check(kl::Scene& scratch) const;

    const Theme& GetTheme() const { return m_Theme; }
    const TextTable& Texts() const { return m_Texts; }
    const ScreenTypes& Types() const { return m_Types; }
    /// The scenes' screen lists: scene name → layout files.
    std::vector<std::string> LayoutsOf(const std::string& sceneName) const;

private:
    class Walker;
    /// The parsed file; kept, and parsed again only when the file's text has changed.
    std::shared_ptr<const nlohmann::json> ReadJson(const std::string& relative) const;

    Theme m_Theme;
    TextTable m_Texts;
    ScreenTypes m_Types;
    std::filesystem::path m_AssetsDir;
    std::set<std::string> m_Sprites;
    struct Parsed {
        std::string text;
        std::shared_ptr<const nlohmann::json> tree;
    };
    mutable std::map<std::string, Parsed> m_Parsed;  // by file, relative to the assets folder
    mutable std::mutex m_ParsedMutex;
};

}  // namespace Brivo::Kickline::UI
