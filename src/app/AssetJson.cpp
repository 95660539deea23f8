/*
 * Turns an asset file into JSON without throwing on bad syntax, so a check can report the file and
 * carry on.
 */
#include "app/AssetJson.h"

#include "platform/core/AssetFile.h"

namespace Brivo::Kickline::App {

bool ParseAssetJson(const std::filesystem::path& file, nlohmann::json& out,
                    std::vector<std::string>& problems) {
    const auto text = kl::AssetFile::Read(file);
    if (!text) {
        problems.push_back(file.string() + ": cannot be read");
        return false;
    }
    // With exceptions switched off, bad text yields a discarded value, which must be tested before
    // use.
    out = nlohmann::json::parse(*text, nullptr, false);
    if (out.is_discarded()) {
        problems.push_back(file.string() + ": not valid JSON");
        return false;
    }
    return true;
}

}  // namespace Brivo::Kickline::App
