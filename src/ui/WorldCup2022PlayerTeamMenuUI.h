#pragma once

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TeamSelectPanel;

/// The World Cup team choice: one team picker; Next draws a new tournament for the picked team
/// and opens its bracket.
class WorldCup2022PlayerTeamMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    TeamSelectPanel* m_TeamPanel = nullptr;
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    Catalog::LeagueControl* m_LeagueControl = nullptr;

    void BtnNext();
    void BtnBack();
};

}  // namespace Brivo::Kickline::UI
