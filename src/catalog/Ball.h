#pragma once

#include <string>

#include "platform/core/Template.h"

namespace Brivo::Kickline::Catalog {

/// One ball (Catalog.Ball); its index in `Content::m_Balls` is the ball choice of the profile.
struct Ball {
    std::string m_Title = "none";         ///< display-ready Persian name
    std::string m_EnglishTitle = "none";  ///< English name
    kl::TemplateRef m_Prefab;             ///< the match ball the match controller instantiates
    std::string m_Icon;                   ///< sprite shown by match set-up
};

}  // namespace Brivo::Kickline::Catalog
