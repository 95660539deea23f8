#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace Brivo::Kickline::Catalog {

/// A catalogue data file (the catalogue, a language's names) read and parsed. Throws
/// CatalogError naming the file: a directory, unreadable, or not JSON (numbers too big for a
/// double, 1e400, too).
nlohmann::json ReadCatalogFile(const std::filesystem::path& file);

}  // namespace Brivo::Kickline::Catalog
