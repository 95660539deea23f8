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
/// look. A layout is a tree of pieces:
///
/// - every node: `type`, `name`, placement (`anchor` [x, y] or `stretch`, `pivot`, `at`,
///   `size`), `shown` (default true), `children`;
/// - `group` (just a rect), `panel` (the theme's panel, `color`), `image` (`sprite`, `color`,
///   `aspect`), `label` (`text`: a key of the text table, or `literal`; `style`, `align`;
///   `sizes`: font sizes by language code, `{"FA": 40}`, else the theme's `languageScale`;
///   `mirror`: whether a side alignment flips for right-to-left languages, default for keyed
///   texts only; every label follows the language),
///   `button` (`handler`, optional `arg`, `sprite` or the theme's button, `color`, `icon`,
///   `text`), and the shared pieces `arrows` (`handlers` [left, right], `binds`, `names`,
///   `arrow` size; their other children sit between the arrows),
///   `flag` (`bind` for the picture, `nameBind` for the name beneath), `coins` (the coin
///   counter with its add control when the screen has `BtnAddCoin`) and `team_panel` (a team
///   picker with its arrows, flag, name and counter);
/// - `bind` names the field of the nearest screen or piece component that the node fills
///   (`TeamLogos[0]`); `component` adds a piece component whose handlers and fields the
///   node's subtree then uses;
/// - a `button` (or `arrows` without `handlers`) may name no handler when it binds a field the
///   class declares with `AttachedButton`: the class attaches the click itself, and the control
///   takes that handler's name (`m_NextBall` → `NextBall`);
/// - `sprites` on the top node or a `component` node fills the class's sprite-name lists
///   (`"sprites": {"m_Backgrounds": ["panel", ...]}`), each name checked like any sprite.
///
/// - the focus (keys and controllers, see UIControl): every button and every arrow pair is a
///   stop of it unless it says `"focusable": false`; `"focus": true` makes one where the focus
///   starts; `"focusFrame": true` on a node draws the ring around that node rather than around
///   the one stop inside it (a set-up row, a team picker).
///
/// A control takes the name of its handler (`BtnCoinPack` with `arg` 0 is `BtnCoinPack0`), so the
/// two cannot drift apart. The screen's top node names its component (`screen`, which is also
/// the object's name) and its registry field (`registry`), and may give `order` (on top of lower
/// orders), `veil` (a colour over what lies beneath: it takes the presses and the keys meant for
/// the screens beneath), `"navigate": false` (takes no focus: the match's display, where the
/// arrows steer) and `pressAfter` (seconds before Enter or A press anything).
class ScreenKit {
public:
    ScreenKit(Theme theme, TextTable texts, ScreenTypes types, std::filesystem::path assetsDir);

    /// Known sprite names; when set, a layout naming another sprite is a problem.
    void SetSprites(std::set<std::string> sprites) { m_Sprites = std::move(sprites); }

    /// Builds every screen the scene lists in `assets/ui/scenes.json` under a new registry
    /// object, fills the registry's fields and returns the registry. Throws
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
