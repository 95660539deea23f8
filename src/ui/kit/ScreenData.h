#pragma once

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class StoreLinks;
class TextTable;

/// The shared data a screen is wired to when its layout is built (fields `m_Contents`,
/// `m_DataStorage`, `m_LeagueControl`, `m_Texts`, `m_Links` where the class has them).
struct ScreenData {
    Catalog::Content* content = nullptr;
    Catalog::DataStorage* profile = nullptr;
    Catalog::LeagueControl* league = nullptr;
    const TextTable* texts = nullptr;
    const StoreLinks* links = nullptr;
};

}  // namespace Brivo::Kickline::UI
