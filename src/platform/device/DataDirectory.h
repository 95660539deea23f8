#pragma once

#include <filesystem>

namespace kl {

/// Where the game keeps the player's files.
class DataDirectory {
public:
    /// SDL's preference directory for the game (created by SDL), else
    /// `$XDG_DATA_HOME/kickline`, else `$HOME/.local/share/kickline`; empty when none is known
    /// (a store then writes to the working directory).
    static std::filesystem::path Default();
    /// The fallback from the given environment values (either may be null).
    static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);
};

}  // namespace kl
