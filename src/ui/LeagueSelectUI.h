#pragma once

#include <array>
#include <cstddef>

#include "platform/core/Component.h"
#include "ui/kit/ScreenType.h"

namespace kl {
class Button;
class Object;
}  // namespace kl
namespace Brivo::Kickline::Catalog {
class DataStorage;
}

namespace Brivo::Kickline::UI {

/// The leagues, reached from the main menu: one card a league (Persian league, Premier League,
/// La Liga, champions league) that says whether it is unlocked, by coins or by videos. A
/// locked card opens that league's unlock screen over this one; an unlocked one has nothing to
/// offer and takes no press. Every card follows the profile each frame, so an unlock shows as
/// soon as its screen closes: its layout's conditions read the states `persianOpen`,
/// `premierOpen`, `laLigaOpen` and `championsOpen`.
class LeagueSelectUI : public kl::Component {
public:
    static constexpr std::size_t kLeagues = 4;

    /// Its handlers and widget fields, for the layouts.
    static ScreenType Type();

    std::array<kl::Button*, kLeagues> m_LeagueButtons{};
    std::array<kl::Object*, kLeagues> m_LockedMarks{};
    std::array<kl::Object*, kLeagues> m_UnlockedMarks{};
    Catalog::DataStorage* m_DataStorage = nullptr;

    /// 0 Persian league, 1 Premier League, 2 La Liga, 3 champions league.
    static bool Unlocked(const Catalog::DataStorage& profile, int league);

    void BtnLeague(int league);
    void BtnBack();
};

}  // namespace Brivo::Kickline::UI
