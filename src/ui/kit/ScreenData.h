#pragma once

class AdSettings;

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class GameSettings;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class StoreLinks;
class TextTable;

/// The shared data a screen is wired to when its layout is built (fields `m_Contents`,
/// `m_DataStorage`, `m_LeagueControl`, `m_Texts`, `m_Links`, `m_DebugControls`, `m_AdSettings`
/// where the class has them).
struct ScreenData {
    Catalog::Content* content = nullptr;
    Catalog::DataStorage* profile = nullptr;
    Catalog::LeagueControl* league = nullptr;
    const TextTable* texts = nullptr;
    const StoreLinks* links = nullptr;
    /// Development controls are shown (`--debug-controls`); off in normal play.
    bool debugControls = false;
    /// The advertising zones of the video offers (`m_AdSettings`).
    const AdSettings* ads = nullptr;
    /// Volumes, vibration and key sets (field `m_Settings`).
    Catalog::GameSettings* settings = nullptr;
};

}  // namespace Brivo::Kickline::UI
