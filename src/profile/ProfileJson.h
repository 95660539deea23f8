#pragma once

#include <nlohmann/json.hpp>

namespace Brivo::Kickline::Catalog {

class DataStorage;
class LeagueControl;

/// State dumps: every field under its field name, arrays as arrays, booleans as JSON booleans.
/// References to other assets and engine services (`m_Store`, `m_Device`, `m_Contents`,
/// `m_DataStorage`) are not data and are left out.
nlohmann::json ToJson(const DataStorage& profile);
nlohmann::json ToJson(const LeagueControl& league);

}  // namespace Brivo::Kickline::Catalog
