#pragma once

#include <cstdint>
#include <string>

namespace Brivo::Kickline::Catalog {

/// One daily fixture: two team ids (indices into `Content::m_Teams`).
struct DailyMatch {
    std::string m_Title = "none";         ///< display-ready Persian title
    std::string m_EnglishTitle = "none";  ///< English title
    std::int32_t m_Team1 = 0;
    std::int32_t m_Team2 = 0;
    std::int32_t m_Reward = 100;
};

}  // namespace Brivo::Kickline::Catalog
