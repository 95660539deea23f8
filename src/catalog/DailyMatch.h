#pragma once

#include <cstdint>
#include <string>

#include "catalog/LocalNames.h"

namespace Brivo::Kickline::Catalog {

/// One daily fixture: two team ids (indices into `Content::m_Teams`).
struct DailyMatch {
    std::string m_EnglishTitle = "none";  ///< English title; other languages give theirs by it
    std::int32_t m_Team1 = 0;
    std::int32_t m_Team2 = 0;
    std::int32_t m_Reward = 100;
    LocalNames Names;  ///< the title in the other languages

    /// The display-ready Persian title, "none" without one.
    const std::string& m_Title() const {
        static const std::string kNone = "none";
        return Names.Or("FA", kNone);
    }
};

}  // namespace Brivo::Kickline::Catalog
