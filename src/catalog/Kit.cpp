/*
 * Turns a team's colour lists and a kit number into the three colours a figure wears, settling the
 * number first so all parts share one index.
 */
#include "catalog/Kit.h"

#include <cstddef>
#include <vector>

#include "catalog/Team.h"

namespace Brivo::Kickline::Catalog {

Kit Kit::Of(const Team& team, std::int32_t kit) {
    if (team.KitColor.empty()) return {};
    const std::size_t at = kit >= 0 && static_cast<std::size_t>(kit) < team.KitColor.size()
                               ? static_cast<std::size_t>(kit)
                               : 0;
    const kl::Color shirt = team.KitColor[at];
    const auto part = [&](const std::vector<kl::Color>& colours) {
        // With two shirts but one shorts entry, kit 1 gets shorts in its shirt's colour.
        return at < colours.size() ? colours[at] : shirt;
    };
    return {shirt, part(team.KitShorts), part(team.KitSocks)};
}

}  // namespace Brivo::Kickline::Catalog
