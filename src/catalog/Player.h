#pragma once

#include <cstdint>
#include <string>

#include "catalog/LocalNames.h"
#include "platform/core/Template.h"

namespace Brivo::Kickline::Catalog {

/// One player character of a team (Catalog.Player). Only `m_BodyPrefab` of a team's first player
/// is used: a match character instantiates it as its body.
struct Player {
    std::string PlayerName;  ///< English; other languages give theirs by it
    std::int32_t Number = 0;
    std::string PlayerImage;       ///< sprite name
    kl::TemplateRef m_BodyPrefab;  ///< the character's body template
    float DeffaultPower = 0.4f;
    LocalNames Names;  ///< the name in the other languages

    /// The display-ready Persian name (empty without one).
    const std::string& FarsiName() const { return Names.In("FA"); }
};

}  // namespace Brivo::Kickline::Catalog
