#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kl {
class Log;
}

namespace Brivo::Kickline::UI {

/// The store and developer addresses the menus open (`assets/config/links.json`): an object of
/// key → http(s) address. Keys: `gamePage` (the game's page in the app store, used to rate it)
/// and `developerPage` (the developer's other games). On Android the rate control opens the
/// store's own client instead, with `storeLink` (the game's details page in the store's URI
/// scheme, `scheme://details?id=<package>`) and `storePackage` (the client's package); these two
/// are optional, and without them the game's page opens in the browser.
class StoreLinks {
public:
    static constexpr const char* kGamePage = "gamePage";
    static constexpr const char* kDeveloperPage = "developerPage";
    static constexpr const char* kStoreLink = "storeLink";
    static constexpr const char* kStorePackage = "storePackage";

    StoreLinks() = default;
    StoreLinks(std::filesystem::path file, std::map<std::string, std::string> links,
               std::vector<std::string> problems)
        : m_File(std::move(file)), m_Links(std::move(links)), m_Problems(std::move(problems)) {}

    /// Reads the file. Never throws: a missing, unreadable or bad file, a missing key and an
    /// address that is not http(s) each become a problem naming the file; the good keys stay.
    static StoreLinks Load(const std::filesystem::path& file);
    static std::filesystem::path FileOf(const std::filesystem::path& assetsDir);

    /// The address under `key`, or nothing (with one log line saying why) when there is none.
    std::optional<std::string> Get(const std::string& key, kl::Log& log) const;
    const std::vector<std::string>& Problems() const { return m_Problems; }

    /// An Android package name: two or more dot-separated parts of letters, digits and _.
    static bool IsPackageName(std::string_view name);
    /// `scheme://details?id=<package>` with a lower-case scheme other than the web's.
    static bool IsStoreLink(std::string_view link);

private:
    std::filesystem::path m_File;
    std::map<std::string, std::string> m_Links;
    std::vector<std::string> m_Problems;
};

}  // namespace Brivo::Kickline::UI
