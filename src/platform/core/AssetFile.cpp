#include "platform/core/AssetFile.h"

#include <array>

namespace kl {

AssetFile::Handle AssetFile::Open(const std::filesystem::path& file) {
    return Handle(SDL_RWFromFile(file.string().c_str(), "rb"));
}

std::optional<std::string> AssetFile::Read(const std::filesystem::path& file) {
    const Handle in = Open(file);
    if (!in) return std::nullopt;
    std::string text;
    std::array<char, 16384> chunk;
    for (;;) {
        const std::size_t got = SDL_RWread(in.get(), chunk.data(), 1, chunk.size());
        if (got == 0) break;
        text.append(chunk.data(), got);
    }
    return text;
}

bool AssetFile::Exists(const std::filesystem::path& file) {
    return static_cast<bool>(Open(file));
}

}  // namespace kl
