/*
 * Reads a JSON asset and turns a folder or a failed read into a CatalogError that starts with the
 * file's path.
 */
#include "catalog/CatalogFile.h"

#include <string>
#include <system_error>
#include <utility>

#include "catalog/CatalogError.h"
#include "platform/core/JsonAsset.h"

namespace Brivo::Kickline::Catalog {

nlohmann::json ReadCatalogFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::error_code ec;
    // With `ec` this does not throw; a path that cannot be examined goes on to the reader, which
    // gives the reason.
    if (std::filesystem::is_directory(file, ec))
        throw CatalogError(source + ": is a directory, not a file");
    std::string why;
    auto root = kl::ReadJsonAsset(file, why);
    if (!root) throw CatalogError(source + ": " + why);
    return std::move(*root);
}

}  // namespace Brivo::Kickline::Catalog
