/*
 * Puts a fuzz input into a real file, so that loaders which take a path can be run on it.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

/// A scratch folder of this fuzzing process, for targets that read files.
inline const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        // The process id keeps fuzzers running side by side out of each other's files.
        auto d = std::filesystem::temp_directory_path() / ("kl-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    // Truncating leaves no tail of a longer earlier input.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
