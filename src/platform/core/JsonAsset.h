#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kl {

/// A data file of the assets, read through AssetFile and parsed as JSON. Nothing, with `why` set
/// to "cannot open file" or "invalid JSON: <the parser's words>", when it cannot be used.
std::optional<nlohmann::json> ReadJsonAsset(const std::filesystem::path& file, std::string& why);

}  // namespace kl
