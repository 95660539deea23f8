#pragma once

#include <cstdint>

#include "catalog/Kit.h"

namespace Brivo::Kickline::Catalog {

struct Team;

/// Whether two kits tell their figures apart, and so which kit side 2 plays in. The shirt is
/// most of a figure below its head, and the part a person follows in play: two figures in
/// shirts that look alike are mistaken for each other whatever their shorts and socks.
class KitClash {
public:
    /// Shirts closer than this (ΔE00, as whoever sees them closest sees them) clash: red
    /// against maroon (about 15 to 18), navy against black (about 21) and red against green
    /// for a protanope (about 7) do; white against sky blue (23 to 27) does not.
    static constexpr double kThreshold = 22.0;

    /// How far apart two kits look: their shirts' ColourDifference::Least.
    static double Difference(const Kit& first, const Kit& second);
    static bool Clash(const Kit& first, const Kit& second) {
        return Difference(first, second) < kThreshold;
    }

    /// The kit number side 2 plays in against side 1's `side1` kit: its chosen `kit2` (a
    /// number it has no kit for is its first kit) unless that clashes; then the first of its
    /// other kits that does not; when every kit clashes, the one that clashes least (the
    /// chosen one when it is as far as any).
    static std::int32_t SecondSideKit(const Kit& side1, const Team& team2, std::int32_t kit2);
};

}  // namespace Brivo::Kickline::Catalog
