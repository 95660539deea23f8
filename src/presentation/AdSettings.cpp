/*
 * Reads the advertising settings from JSON and checks each value before keeping it. Load collects
 * problems instead of stopping at the first bad value, so one bad zone does not cost the key or
 * the other zones. What fails the checks stays absent, and the accessors then return empty strings
 * for it. Redact cleans text that may contain the key before it is logged.
 */
#include "presentation/AdSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/AssetFile.h"

namespace {

constexpr std::size_t kKeyLength = 70;
constexpr std::size_t kZoneLength = 24;

}  // namespace

std::filesystem::path AdSettings::FileOf(const std::filesystem::path& assetsDir) {
    return assetsDir / "config" / "ads.json";
}

bool AdSettings::IsAppKey(std::string_view text) {
    // The length test also rejects empty text, which all_of alone would accept.
    return text.size() == kKeyLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool AdSettings::IsZoneId(std::string_view text) {
    return text.size() == kZoneLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

AdSettings AdSettings::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    const auto text = kl::AssetFile::Read(file);
    if (!text) return {{}, {}, {name + ": cannot be read"}};
    // The false argument turns off exceptions: malformed text gives a discarded value, tested
    // next, which keeps Load from throwing on bad JSON.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return {{}, {}, {name + ": not valid JSON"}};
    if (!doc.is_object()) return {{}, {}, {name + ": must be an object"}};
    std::vector<std::string> problems;
    // Stays empty unless the key passes its check; IAPControl takes an empty key as a reason not
    // to start the service.
    std::string key;
    // The message says what is wrong with the key, never what it is.
    if (!doc.contains("appKey"))
        problems.push_back(name + ": \"appKey\" is missing");
    else if (!doc["appKey"].is_string() || !IsAppKey(doc["appKey"].get<std::string>()))
        problems.push_back(name + ": \"appKey\" must be 70 lower-case letters");
    else
        key = doc["appKey"].get<std::string>();
    std::map<std::string, std::string> zones;
    // Points into doc, so it may be used only while doc is alive. Null stands for both a missing
    // "zones" and one of the wrong type.
    const auto* given = doc.contains("zones") && doc["zones"].is_object() ? &doc["zones"] : nullptr;
    if (!given) problems.push_back(name + ": \"zones\" must be an object of zone identifiers");
    // Only these names are looked up; other entries in the file are ignored without a problem.
    for (const char* zone : {kCoinMenu, kDailyPanels, kPersianLeague, kPremierLeague, kLaLiga}) {
        // The missing object is already reported once, so the zones are not reported one by one as
        // well.
        if (!given) break;
        if (!given->contains(zone)) {
            problems.push_back(name + ": zone \"" + zone + "\" is missing");
            continue;
        }
        const auto& value = given->at(zone);
        if (!value.is_string() || !IsZoneId(value.get<std::string>())) {
            problems.push_back(name + ": zone \"" + zone + "\" must be 24 hexadecimal digits");
            continue;
        }
        zones[zone] = value.get<std::string>();
    }
    return {std::move(key), std::move(zones), std::move(problems)};
}

std::string AdSettings::Zone(const std::string& name) const {
    const auto it = m_Zones.find(name);
    return it == m_Zones.end() ? std::string() : it->second;
}

std::string AdSettings::Redact(std::string text) const {
    // An empty key would match at every position, and the loop below would never end.
    if (m_AppKey.empty()) return text;
    // The search resumes at the start of the inserted text. A key accepted by Load is all
    // lower-case, so it cannot match the upper-case replacement and the loop moves on.
    for (auto at = text.find(m_AppKey); at != std::string::npos; at = text.find(m_AppKey, at))
        text.replace(at, m_AppKey.size(), kRedacted);
    return text;
}
