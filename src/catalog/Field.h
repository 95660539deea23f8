#pragma once

#include <string>

#include "catalog/LocalNames.h"

namespace Brivo::Kickline::Catalog {

/// One pitch; its index in `Content::m_Fields` picks the match scene ("Scene1", "Scene2").
struct Field {
    std::string Name;       ///< English name; other languages give theirs by it
    std::string Icon;       ///< sprite shown by match set-up
    std::string BigImage;   ///< texture name
    std::string SceneName;  ///< informative only: the scene is chosen by the pitch index
    LocalNames Names;       ///< the name in the other languages

    /// The display-ready Persian name (empty without one).
    const std::string& FarsiName() const { return Names.In("FA"); }
};

}  // namespace Brivo::Kickline::Catalog
