#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Image;
class Text;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
struct Content;
class DataStorage;
class LeagueControl;
}  // namespace Brivo::Kickline::Catalog

namespace Brivo::Kickline::UI {

class TextTable;

/// The reward for winning the cup: the trophy and the coins; Continue closes the tournament and
/// pays them.
class CupRewardMenuUI : public kl::Component {
public:
    /// Coins paid for a won cup.
    static constexpr int kReward = 200;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    Catalog::Content* m_Contents = nullptr;
    Catalog::DataStorage* m_DataStorage = nullptr;
    Catalog::LeagueControl* m_LeagueControl = nullptr;
    kl::Image* m_Cup = nullptr;
    kl::Image* m_ChampionsLeague = nullptr;
    kl::Image* m_BackgroundField = nullptr;
    /// The backdrop of each competition: World Cup, Persian league, Premier League, La Liga.
    std::array<std::string, 4> m_Backgrounds{"menu_backdrop", "menu_backdrop_night",
                                             "menu_backdrop", "menu_backdrop_night"};
    bool m_RecieveReward = false;
    /// The winning team's flag and name.
    kl::Image* TeamFlag = nullptr;
    kl::Text* TeamTitle = nullptr;
    const TextTable* m_Texts = nullptr;

    void BtnContinue();

    /// After the updates, so it shows what this frame made of the profile.
    void LateUpdate() override;
};

}  // namespace Brivo::Kickline::UI
