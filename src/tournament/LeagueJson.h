#pragma once

#include <nlohmann/json.hpp>

namespace Brivo::Kickline::Catalog {

class LeagueControl;

/// State dumps: every field of the World Cup state under its field name, arrays as arrays,
/// booleans as JSON booleans. References to other assets and engine services (`m_Contents`,
/// `m_DataStorage`, `m_Store`, ...) are not data and are left out.
nlohmann::json ToJson(const LeagueControl& league);

}  // namespace Brivo::Kickline::Catalog
