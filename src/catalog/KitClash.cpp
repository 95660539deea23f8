/*
 * Picks side 2's kit by measuring shirt differences against side 1's kit, taking the first one at
 * or above the threshold and remembering the farthest in case none gets there.
 */
#include "catalog/KitClash.h"

#include <cstddef>

#include "catalog/ColourDifference.h"
#include "catalog/Team.h"

namespace Brivo::Kickline::Catalog {

double KitClash::Difference(const Kit& first, const Kit& second) {
    return ColourDifference::Least(first.shirt, second.shirt);
}

std::int32_t KitClash::SecondSideKit(const Kit& side1, const Team& team2, std::int32_t kit2) {
    const auto kits = static_cast<std::int32_t>(team2.KitColor.size());
    const std::int32_t chosen = kit2 >= 0 && kit2 < kits ? kit2 : 0;
    std::int32_t best = chosen;
    double farthest = Difference(side1, Kit::Of(team2, chosen));
    if (farthest >= kThreshold) return chosen;
    for (std::int32_t k = 0; k < kits; ++k) {
        if (k == chosen) continue;
        const double d = Difference(side1, Kit::Of(team2, k));
        if (d >= kThreshold) return k;
        // Strictly greater, so ties keep the earlier pick: chosen 10, then 18 and 18, gives the
        // first 18.
        if (d > farthest) {
            farthest = d;
            best = k;
        }
    }
    return best;
}

}  // namespace Brivo::Kickline::Catalog
