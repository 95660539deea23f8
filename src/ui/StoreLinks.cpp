#include "ui/StoreLinks.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/device/DesktopDevice.h"

namespace Brivo::Kickline::UI {

std::filesystem::path StoreLinks::FileOf(const std::filesystem::path& assetsDir) {
    return assetsDir / "config" / "links.json";
}

StoreLinks StoreLinks::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::map<std::string, std::string> links;
    std::vector<std::string> problems;
    std::ifstream in(file, std::ios::binary);
    if (!in) return {file, {}, {name + ": cannot be read"}};
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return {file, {}, {name + ": not valid JSON"}};
    if (!doc.is_object()) return {file, {}, {name + ": must be an object of addresses"}};
    for (const char* key : {kGamePage, kDeveloperPage}) {
        if (!doc.contains(key)) {
            problems.push_back(name + ": \"" + key + "\" is missing");
            continue;
        }
        const auto& value = doc.at(key);
        // The address goes to the desktop's browser, so only a plain web address is taken.
        if (!value.is_string() || !kl::DesktopDevice::IsOpenableUrl(value.get<std::string>())) {
            problems.push_back(name + ": \"" + key + "\" is not an http or https address");
            continue;
        }
        links[key] = value.get<std::string>();
    }
    return {file, std::move(links), std::move(problems)};
}

std::optional<std::string> StoreLinks::Get(const std::string& key, kl::Log& log) const {
    if (const auto it = m_Links.find(key); it != m_Links.end()) return it->second;
    std::string why = m_File.empty() ? std::string("no links file") : m_File.string();
    for (const auto& p : m_Problems)
        if (p.find("\"" + key + "\"") != std::string::npos || p.find('"') == std::string::npos)
            why = p;
    log.Write("links: no address for \"" + key + "\" (" + why + ")");
    return std::nullopt;
}

}  // namespace Brivo::Kickline::UI
