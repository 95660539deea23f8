#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Brivo::Kickline::Catalog {
struct Content;
}

namespace Brivo::Kickline::App {

/// The language list and what it names, for the asset check: each listed language has its text
/// table (every key a layout uses and every key of the default language's table), a font that
/// opens and holds every character the language shows (its table, the catalogue's names in it,
/// the layouts' literal texts), a flag in the sprite manifest `sprites`, and, but for English
/// (the catalogue's own), a names file that names every team of `catalogue` (when given); codes
/// are unique, the default is listed, and no language's texts are left out of the list. One
/// message per problem, each naming its file.
std::vector<std::string> CheckLanguages(const std::filesystem::path& assetsDir,
                                        const std::set<std::string>& sprites,
                                        const Catalog::Content* catalogue);

}  // namespace Brivo::Kickline::App
