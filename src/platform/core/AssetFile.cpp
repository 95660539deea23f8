/*
 * Opens, reads, probes and lists assets. Read and Exists both go through Open, whose handle closes
 * the stream when it leaves scope, while List asks the published lister first and otherwise walks
 * the folder.
 */
#include "platform/core/AssetFile.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "platform/core/AssetLister.h"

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

std::vector<std::string> AssetFile::List(const std::filesystem::path& dir) {
    if (AssetLister* lister = AssetLister::m_Current.Get()) return lister->List(dir.string());
    std::vector<std::string> names;
    std::error_code ec;
    // Passing the error code makes opening a missing folder yield an empty range instead of an
    // exception. Directory order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool AssetFile::Exists(const std::filesystem::path& file) {
    return static_cast<bool>(Open(file));
}

}  // namespace kl
