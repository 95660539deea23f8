#include "catalog/CatalogFile.h"

#include <string>
#include <system_error>

#include "catalog/CatalogError.h"
#include "platform/core/AssetFile.h"

namespace Brivo::Kickline::Catalog {

nlohmann::json ReadCatalogFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw CatalogError(source + ": is a directory, not a file");
    const auto text = kl::AssetFile::Read(file);
    if (!text) throw CatalogError(source + ": cannot open file");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw CatalogError(source + ": invalid JSON: " + error.what());
    }
}

}  // namespace Brivo::Kickline::Catalog
