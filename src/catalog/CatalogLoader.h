#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/CatalogError.h"
#include "catalog/Content.h"

namespace kl {
class TemplateLibrary;
}

namespace Brivo::Kickline::Catalog {

/// Minimum sizes the game relies on (no operation checks them).
inline constexpr std::size_t kMinTeams = 32;
inline constexpr std::size_t kMinKitColors = 2;
inline constexpr std::size_t kMinBalls = 2;
inline constexpr std::size_t kMinFields = 2;
inline constexpr std::size_t kMinDailyMatches = 30;

/// Reads the catalogue file (format: docs/data-formats.md) and checks every invariant the game
/// relies on. Template references come back unresolved (names only): see ResolveTemplates.
/// Throws CatalogError naming the file and the entry: unreadable file, bad JSON, a field of the
/// wrong type or unknown name, a missing required field, or a broken invariant.
Content LoadCatalog(const std::filesystem::path& file);

/// The same from parsed JSON; `source` names the data in messages (usually the file path).
Content ParseCatalog(const nlohmann::json& root, const std::string& source);

/// Points every template reference of `content` at its template in `library`. Returns one
/// message per reference left unresolved, naming the entry: every unknown name, and an empty
/// name where a template is required (a player's body, a ball's prefab). Empty optional
/// references stay null without a message.
std::vector<std::string> ResolveTemplates(Content& content, const kl::TemplateLibrary& library);

}  // namespace Brivo::Kickline::Catalog
