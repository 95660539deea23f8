/*
 * Reads a JSON object of addresses into a map and records what was wrong with the rest. Load
 * checks each known entry on the way in, so Get only has to look up and, for an absent key, find
 * the problem that explains it. The problem texts are therefore part of the logic: Get searches
 * them for the quoted key.
 */
#include "ui/StoreLinks.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/core/AssetFile.h"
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
    const auto text = kl::AssetFile::Read(file);
    // The failures that reject the whole file use wording without quotation marks, which is how
    // Get tells that they concern every key.
    if (!text) return {file, {}, {name + ": cannot be read"}};
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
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
    // The store client's rating intent: optional, but never taken when malformed, since the
    // link and package go to the phone's intent system as they stand.
    const auto optional = [&](const char* key, bool (*valid)(std::string_view), const char* what) {
        // Absence is not recorded for these keys, so Get then gives just the file as its reason.
        if (!doc.contains(key)) return;
        const auto& value = doc.at(key);
        if (!value.is_string() || !valid(value.get<std::string>())) {
            problems.push_back(name + ": \"" + key + "\" is not " + what);
            return;
        }
        links[key] = value.get<std::string>();
    };
    optional(kStoreLink, &IsStoreLink, "a store link (scheme://details?id=<package>)");
    optional(kStorePackage, &IsPackageName, "an Android package name");
    return {file, std::move(links), std::move(problems)};
}

bool StoreLinks::IsPackageName(std::string_view name) {
    int parts = 0;
    std::size_t start = 0;
    // Start may equal the size, so an empty name or one ending in a dot gets one more round:
    // "com." yields "com", then an empty part, and is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('.', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
        for (const char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

bool StoreLinks::IsStoreLink(std::string_view link) {
    const std::size_t colon = link.find("://details?id=");
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view scheme = link.substr(0, colon);
    for (const char c : scheme)
        if (c < 'a' || c > 'z') return false;
    if (scheme == "http" || scheme == "https") return false;
    // All the text after "id=" must be the package, so a link with a further "&x=1" is refused.
    return IsPackageName(link.substr(colon + std::string_view("://details?id=").size()));
}

std::optional<std::string> StoreLinks::Get(const std::string& key, kl::Log& log) const {
    if (const auto it = m_Links.find(key); it != m_Links.end()) return it->second;
    std::string why = m_File.empty() ? std::string("no links file") : m_File.string();
    // A problem fits when it quotes this key or quotes nothing at all; the last fitting one is
    // logged.
    for (const auto& p : m_Problems)
        if (p.find("\"" + key + "\"") != std::string::npos || p.find('"') == std::string::npos)
            why = p;
    log.Write("links: no address for \"" + key + "\" (" + why + ")");
    return std::nullopt;
}

}  // namespace Brivo::Kickline::UI
