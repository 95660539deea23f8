#pragma once

#include <nlohmann/json.hpp>

namespace Brivo::Kickline::Catalog {

class DataStorage;

/// State dumps: every field of `kProfileFields` under its field name, arrays as arrays,
/// booleans as JSON booleans. References to engine services (`m_Store`, `m_Device`) are not
/// data and are left out.
nlohmann::json ToJson(const DataStorage& profile);

}  // namespace Brivo::Kickline::Catalog
