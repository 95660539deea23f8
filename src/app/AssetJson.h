#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brivo::Kickline::App {

/// Reads a data file of the assets as JSON for the asset check: false, with one problem naming
/// the file, when it cannot be read or is not JSON.
bool ParseAssetJson(const std::filesystem::path& file, nlohmann::json& out,
                    std::vector<std::string>& problems);

}  // namespace Brivo::Kickline::App
