#pragma once

#include <SDL_rwops.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kl {

/// The one way the game reads its assets: SDL's file access, which reads plain files on a
/// desktop and the packed assets inside the APK on Android (where the assets folder is a
/// relative path). Anything read from assets/ goes through here, so what works on the desktop
/// reads the same way on the phone; a test keeps other file reads out of the asset loaders.
class AssetFile {
public:
    struct Closer {
        void operator()(SDL_RWops* rw) const {
            if (rw) SDL_RWclose(rw);
        }
    };
    using Handle = std::unique_ptr<SDL_RWops, Closer>;

    /// The file opened for reading, or null (SDL_GetError says why).
    static Handle Open(const std::filesystem::path& file);
    /// The whole file, or nothing when it cannot be opened.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Whether the file can be opened for reading.
    static bool Exists(const std::filesystem::path& file);
    /// The names of the files in a folder, sorted; through the published `AssetLister` where
    /// there is one (the APK), else from the file system. Empty when there is no such folder.
    static std::vector<std::string> List(const std::filesystem::path& dir);
};

}  // namespace kl
