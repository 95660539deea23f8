#pragma once

#include <cstdint>

#include "platform/core/Vec.h"

namespace Brivo::Kickline::Catalog {

struct Team;

/// What a figure wears: the shirt (torso and sleeves), the shorts and the socks (the legs,
/// whose boots come out a darker shade of them).
struct Kit {
    kl::Color shirt{};
    kl::Color shorts{};
    kl::Color socks{};

    friend bool operator==(const Kit&, const Kit&) = default;

    /// Kit number `kit` of `team`: its `KitColor` shirt with the `KitShorts` and `KitSocks` of
    /// the same number (the shirt's colour where the team gives none). A number the team has
    /// no kit for wears the first kit; a team without kits is all white.
    static Kit Of(const Team& team, std::int32_t kit);
};

}  // namespace Brivo::Kickline::Catalog
