#include "platform/core/JsonAsset.h"

#include "platform/core/AssetFile.h"

namespace kl {

std::optional<nlohmann::json> ReadJsonAsset(const std::filesystem::path& file, std::string& why) {
    const auto text = AssetFile::Read(file);
    if (!text) {
        why = "cannot open file";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        // Parse errors and numbers too big for a double (1e400) alike.
        why = std::string("invalid JSON: ") + error.what();
        return std::nullopt;
    }
}

}  // namespace kl
