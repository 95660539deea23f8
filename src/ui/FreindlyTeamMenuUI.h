#pragma once

#include <array>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TeamSelectPanel;

/// Friendly team choice: one picker per side. Leaving the screen either way stores both picks
/// as the match sides.
class FreindlyTeamMenuUI : public kl::Component {
public:
    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    /// [0] picks side 1, [1] side 2.
    std::array<TeamSelectPanel*, 2> m_TeamPanels{};
    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;

    /// The second picker starts one team on, so the first friendly is not a team against itself.
    void Start() override;
    void BtnBack();
    void BtnNext();
    void BtnAddCoin();

private:
    void StorePicks();
};

}  // namespace Brivo::Kickline::UI
