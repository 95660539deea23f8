#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "catalog/CatalogError.h"
#include "catalog/Content.h"

namespace kl {
class LanguageList;
}

namespace Brivo::Kickline::Catalog {

/// Where language `code` keeps its catalogue names: `Languages/<CODE>/catalog.json`.
std::filesystem::path NamesFileOf(const std::filesystem::path& assetsDir, const std::string& code);

/// Reads one language's names (format: docs/data-formats.md) into `content`: sections
/// "m_Teams", "Players", "m_Balls", "m_Fields" and "m_DailyMatches", each an object from an
/// entry's English name to its display-ready name in `code`. Throws CatalogError naming the file
/// and the name: unreadable, bad JSON, an unknown section, a name that is no text, or an English
/// name that is no entry of the catalogue.
void LoadCatalogNames(Content& content, const std::filesystem::path& file, const std::string& code);
/// The same from parsed JSON; `source` names the data in messages.
void ParseCatalogNames(Content& content, const nlohmann::json& root, const std::string& source,
                       const std::string& code);
/// The names of every listed language that has a names file; a language without one shows the
/// catalogue's own (English) names.
void LoadListedNames(Content& content, const std::filesystem::path& assetsDir,
                     const kl::LanguageList& languages);

/// The teams (by English name) that `code` gives no name for.
std::vector<std::string> TeamsWithoutName(const Content& content, const std::string& code);

}  // namespace Brivo::Kickline::Catalog
