#include "platform/device/DataDirectory.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace kl {
namespace {

void FreeSdl(char* text) {
    SDL_free(text);
}

}  // namespace

std::filesystem::path DataDirectory::Default(const Names& names) {
    const std::unique_ptr<char, decltype(&FreeSdl)> pref(
        SDL_GetPrefPath(std::string(names.organisation).c_str(),
                        std::string(names.application).c_str()),
        &FreeSdl);
    if (pref && *pref) {
        std::string dir(pref.get());
        // SDL ends the path with a separator; drop it so the path prints and compares cleanly.
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        return dir;
    }
    return FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), names.folder);
}

std::filesystem::path DataDirectory::FromEnvironment(const char* xdgDataHome, const char* home,
                                                     std::string_view folder) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / folder;
    if (home && home[0] != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / folder;
    }
    return {};
}

}  // namespace kl
