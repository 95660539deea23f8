#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/MixerHandles.h"
#include "platform/audio/MixerLibrary.h"

namespace kl {

/// The one way the game reads a sound file. Its sounds are Ogg files, and a cut one decodes
/// without a word as a shorter sound, so each is checked whole first: Ogg pages from the first
/// byte to the last, each with its CRC right, the last one ending its stream.
class SoundFile {
public:
    /// The bytes of `file` when they are a whole Ogg file; else nothing, and `error` says why,
    /// the file first ("<file>: not a whole Ogg file (...)").
    static std::optional<std::string> Read(const std::filesystem::path& file, std::string& error);
    /// A whole Ogg file's bytes decoded into one chunk for the mixer's open device; null and
    /// `error` when they are not whole or do not decode (`name` stands for the file).
    static UniqueChunk Decode(const MixerLibrary& mixer, std::string_view bytes,
                              std::string_view name, std::string& error);
    /// "<name>: not a whole Ogg file (...)", or empty when `bytes` are one.
    static std::string Check(std::string_view bytes, std::string_view name);
    /// Why `bytes` are not a whole Ogg file, empty when they are.
    static std::string OggProblem(std::string_view bytes);
    /// The CRC a whole Ogg page should hold, reckoned with its CRC field read as zeros.
    static std::uint32_t OggPageCrc(std::string_view page);
};

}  // namespace kl
