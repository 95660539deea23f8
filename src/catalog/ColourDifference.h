#pragma once

#include <array>

#include "platform/core/Vec.h"

namespace Brivo::Kickline::Catalog {

/// How different two colours look: CIEDE2000 (ΔE00) between their CIELAB values, taking the
/// colours as sRGB under D65, for normal colour vision and with the two commonest colour
/// blindnesses simulated (Machado, Oliveira and Fernandes 2009, full severity, applied to the
/// linear light). About 2 is a difference one just notices side by side; 20 and more tell
/// two small moving figures apart at a glance.
class ColourDifference {
public:
    enum class Vision { Normal, Deuteranopia, Protanopia };
    static constexpr std::array<Vision, 3> kVisions{Vision::Normal, Vision::Deuteranopia,
                                                    Vision::Protanopia};

    struct Lab {
        double L = 0.0;
        double a = 0.0;
        double b = 0.0;
    };

    /// `colour` (alpha ignored) as a person with `vision` sees it, in CIELAB.
    static Lab ToLab(kl::Color colour, Vision vision = Vision::Normal);
    /// ΔE00 of two CIELAB colours, with the standard weights (kL = kC = kH = 1).
    static double Ciede2000(const Lab& first, const Lab& second);
    /// ΔE00 of two colours as a person with `vision` sees them.
    static double Between(kl::Color first, kl::Color second, Vision vision);
    /// The smallest of `Between` over the three visions: how far apart they look to whoever
    /// sees them closest.
    static double Least(kl::Color first, kl::Color second);
};

}  // namespace Brivo::Kickline::Catalog
