#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The advertising account's settings (`assets/config/ads.json`): the application key the
/// service is started with (70 lower-case letters) and the zone of each video offer (24
/// hexadecimal digits): `coinMenu`, `dailyPanels` (both daily-limited panels),
/// `persianLeague` (the Persian and the champions league screens), `premierLeague`, `laLiga`.
/// The key is a secret of the account: it never goes to the log (see `Redact`).
class AdSettings {
public:
    static constexpr const char* kCoinMenu = "coinMenu";
    static constexpr const char* kDailyPanels = "dailyPanels";
    static constexpr const char* kPersianLeague = "persianLeague";
    static constexpr const char* kPremierLeague = "premierLeague";
    static constexpr const char* kLaLiga = "laLiga";
    static constexpr const char* kRedacted = "REDACTED";

    AdSettings() = default;
    AdSettings(std::string appKey, std::map<std::string, std::string> zones,
               std::vector<std::string> problems = {})
        : m_AppKey(std::move(appKey)), m_Zones(std::move(zones)), m_Problems(std::move(problems)) {}

    /// Reads the file. Never throws: a missing or bad file, key or zone each become a problem
    /// naming the file (never quoting the key); a bad value is not kept.
    static AdSettings Load(const std::filesystem::path& file);
    static std::filesystem::path FileOf(const std::filesystem::path& assetsDir);

    static bool IsAppKey(std::string_view text);
    static bool IsZoneId(std::string_view text);

    const std::string& AppKey() const { return m_AppKey; }
    /// The zone called `name`, or empty.
    std::string Zone(const std::string& name) const;
    const std::vector<std::string>& Problems() const { return m_Problems; }
    /// `text` with the key, wherever it appears, replaced by "REDACTED".
    std::string Redact(std::string text) const;

private:
    std::string m_AppKey;
    std::map<std::string, std::string> m_Zones;
    std::vector<std::string> m_Problems;
};
