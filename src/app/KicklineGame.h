#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "scenes/GameData.h"
#include "scenes/MatchScene.h"

class AdSettings;

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class GameSettings;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog
namespace Brivo::Kickline::UI {
class ScreenKit;
class StoreLinks;
}  // namespace Brivo::Kickline::UI

namespace Brivo::Kickline::App {

/// The whole game: the engine with its services, the shared data assets (catalogue, profile,
/// World Cup state) that live for the run, the templates and the scenes.
class KicklineGame {
public:
    struct Options {
        std::filesystem::path assetsDir;
        /// Steering of the match scenes (the simulator sets both sides to the computer).
        Scenes::MatchSceneOptions match;
        /// Development controls shown on the screens that have them.
        bool debugControls = false;
        /// Where every match played to its end is kept as a recording; empty: not recorded.
        std::filesystem::path recordings;
    };

    /// Loads and checks the catalogue (throws with the file and entry on bad data), loads the
    /// profile and the World Cup state from the settings store, registers the scenes.
    KicklineGame(kl::Services services, Options options);
    ~KicklineGame();

    kl::Engine& Engine() { return *m_Engine; }
    Catalog::Content& Content() { return *m_Content; }
    Catalog::DataStorage& Profile() { return *m_Profile; }
    Catalog::LeagueControl& League() { return *m_League; }
    Catalog::GameSettings& Settings() { return *m_Settings; }

    const Scenes::GameData& Data() const { return m_Data; }
    const UI::ScreenKit& Kit() const { return *m_Kit; }
    Scenes::MatchSceneOptions& MatchOptions() { return m_Options.match; }

    /// Builds the named scene now.
    void Start(const std::string& scene);
    /// Shows the screen named `screen` of the active scene in place of those shown now, as a
    /// handler moving there would (tests and screenshots reach a screen directly this way);
    /// false when the scene has no such screen.
    bool ShowOnly(const std::string& screen);
    /// The state dump: scene, frame, time, shown screens, language, store, profile, league,
    /// match.
    nlohmann::json Dump() const;

private:
    void RegisterScenes();
    /// A match scene, recorded when the options ask for it.
    void BuildMatch(kl::Scene& scene, Scenes::MatchSceneOptions options);

    Options m_Options;
    std::unique_ptr<Catalog::Content> m_Content;
    std::unique_ptr<Catalog::DataStorage> m_Profile;
    std::unique_ptr<Catalog::LeagueControl> m_League;
    std::unique_ptr<Catalog::GameSettings> m_Settings;
    kl::TemplateLibrary m_Templates;
    std::unique_ptr<UI::ScreenKit> m_Kit;
    std::unique_ptr<UI::StoreLinks> m_Links;
    std::unique_ptr<AdSettings> m_Ads;
    std::vector<std::string> m_Sounds;  // the clips of the sound folder
    Scenes::GameData m_Data;
    std::unique_ptr<kl::Engine> m_Engine;  // scenes go first: they point into the data above
};

}  // namespace Brivo::Kickline::App
