#pragma once

#include <string>
#include <vector>

class AdSettings;
namespace kl {
class TemplateLibrary;
}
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

namespace Brivo::Kickline::Scenes {

/// The data assets every scene is wired to. Owned by the application; they survive scene loads.
struct GameData {
    Catalog::Content* content = nullptr;
    Catalog::DataStorage* profile = nullptr;
    Catalog::LeagueControl* league = nullptr;
    const kl::TemplateLibrary* templates = nullptr;
    /// Builds the scenes' screens from their layouts.
    const UI::ScreenKit* kit = nullptr;
    /// The store and developer addresses the menus open.
    const UI::StoreLinks* links = nullptr;
    /// Volumes, vibration and both key sets.
    Catalog::GameSettings* settings = nullptr;
    /// Development controls shown (`--debug-controls`).
    bool debugControls = false;
    /// The advertising account's key and zones.
    const AdSettings* ads = nullptr;
    /// The clips of the sound folder (SoundClips), listed once for the run.
    const std::vector<std::string>* sounds = nullptr;
};

}  // namespace Brivo::Kickline::Scenes
