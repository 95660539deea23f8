#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/LocalNames.h"
#include "catalog/Player.h"
#include "catalog/TeamTypes.h"
#include "platform/core/Vec.h"

namespace Brivo::Kickline::Catalog {

/// One team; its index in `Content::m_Teams` is its team id.
struct Team {
    std::string Name;  ///< English name; other languages give theirs by it
    LocalNames Names;  ///< the name in the other languages
    std::int32_t GroupNum = 1;
    bool LaLiga = false;
    bool PremierLeague = false;
    std::vector<Player> Players;        ///< at least one; element 0 gives the match body
    std::vector<std::string> KitIcons;  ///< texture names
    std::vector<kl::Color> KitColor;    ///< at least two: element = kit number; the shirt
    std::vector<kl::Color> KitShorts;   ///< one per kit, or none: shorts of the shirt's colour
    std::vector<kl::Color> KitSocks;    ///< one per kit, or none: socks of the shirt's colour
    std::string FlagImage;              ///< sprite name, e.g. "flag_qa"
    TeamTypes TeamType = TeamTypes::Club;

    /// The display-ready Persian name (empty without one).
    const std::string& FarsiName() const { return Names.In("FA"); }
};

}  // namespace Brivo::Kickline::Catalog
