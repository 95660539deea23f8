#pragma once

#include <filesystem>
#include <string_view>

namespace kl {

/// Where the game keeps the player's files.
class DataDirectory {
public:
    /// The game's names for its directory. Changing them moves where saved files are looked for.
    struct Names {
        std::string_view organisation;  // SDL's preference directory: <organisation>/<application>
        std::string_view application;
        std::string_view folder;  // the fallback's directory under the XDG data home
    };

    /// SDL's preference directory for the game (created by SDL), else
    /// `$XDG_DATA_HOME/<folder>`, else `$HOME/.local/share/<folder>`; empty when none is known
    /// (a store then writes to the working directory).
    static std::filesystem::path Default(const Names& names);
    /// The fallback from the given environment values (either may be null).
    static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home,
                                                 std::string_view folder);
};

}  // namespace kl
