#pragma once

#include <string>

#include "catalog/LocalNames.h"
#include "platform/core/Template.h"

namespace Brivo::Kickline::Catalog {

/// One ball (Catalog.Ball); its index in `Content::m_Balls` is the ball choice of the profile.
struct Ball {
    std::string m_EnglishTitle = "none";  ///< English name; other languages give theirs by it
    kl::TemplateRef m_Prefab;             ///< the match ball the match controller instantiates
    std::string m_Icon;                   ///< sprite shown by match set-up
    LocalNames Names;                     ///< the name in the other languages

    /// The display-ready Persian name, "none" without one.
    const std::string& m_Title() const {
        static const std::string kNone = "none";
        return Names.Or("FA", kNone);
    }
};

}  // namespace Brivo::Kickline::Catalog
