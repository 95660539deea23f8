#pragma once

#include <string>

namespace Brivo::Kickline::Catalog {

/// One pitch; its index in `Content::m_Fields` picks the match scene ("Scene1", "Scene2").
struct Field {
    std::string Name;       ///< English name
    std::string FarsiName;  ///< display-ready Persian name
    std::string Icon;       ///< sprite shown by match set-up
    std::string BigImage;   ///< texture name
    std::string SceneName;  ///< informative only: the scene is chosen by the pitch index
};

}  // namespace Brivo::Kickline::Catalog
