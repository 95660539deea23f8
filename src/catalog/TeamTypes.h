#pragma once

#include <cstdint>

namespace Brivo::Kickline::Catalog {

/// Kind of a team. Not read by any operation; the 2022 nations are `Country`.
enum class TeamTypes : std::int32_t { Country = 0, Club = 1 };

}  // namespace Brivo::Kickline::Catalog
