#pragma once

#include <stdexcept>
#include <string>

namespace Brivo::Kickline::Catalog {

/// A catalogue file that cannot be used. The message names the file and the entry, e.g.
/// "assets/catalog.json: m_Teams[3] (Iran): KitColor needs at least 2 colours".
class CatalogError : public std::runtime_error {
public:
    explicit CatalogError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Brivo::Kickline::Catalog
