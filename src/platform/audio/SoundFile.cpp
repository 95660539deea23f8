/*
 * Reads Ogg files and decodes them into mixer chunks, turning away bytes that are not a whole run
 * of pages before the decoder sees them. Read and Decode both go through Check, which puts the
 * file's name before the reason OggProblem finds while walking the pages. An empty string means no
 * problem, and a failure leaves its text in `error`.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "platform/core/AssetFile.h"

namespace kl {
namespace {

constexpr std::string_view kCapture = "OggS";
constexpr std::size_t kHeaderBytes = 27;  // up to and with the segment count
constexpr std::size_t kCrcAt = 22;
constexpr std::uint8_t kFirstPage = 0x02;
constexpr std::uint8_t kLastPage = 0x04;

/// Ogg's CRC: polynomial 0x04c11db7, most significant bit first, no reflection, starting from 0.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // The index starts in the top byte because the high bit is taken first. For 1, seven
        // shifts bring the bit to the top and the eighth drops it and applies the polynomial, so
        // entry 1 is 0x04c11db7.
        std::uint32_t r = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
        table[i] = r;
    }
    return table;
}();

std::uint8_t Byte(std::string_view bytes, std::size_t at) {
    // Plain char may be signed: without the cast 0xFF could widen to -1 instead of 255 and spoil
    // lengths and CRCs.
    return static_cast<std::uint8_t>(bytes[at]);
}

}  // namespace

std::uint32_t SoundFile::OggPageCrc(std::string_view page) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The CRC field, bytes 22 to 25, counts as zero, since a page's checksum is computed with
        // that field cleared.
        const std::uint8_t b = (i >= kCrcAt && i < kCrcAt + 4) ? 0 : Byte(page, i);
        crc = (crc << 8) ^ kCrcTable[(crc >> 24) ^ b];
    }
    return crc;
}

std::string SoundFile::OggProblem(std::string_view bytes) {
    if (bytes.empty()) return "the file is empty";
    std::uint8_t flags = 0;
    std::size_t at = 0;
    for (; at < bytes.size();) {
        const std::string where = " at byte " + std::to_string(at);
        const std::string_view rest = bytes.substr(at);
        // Compares only as many letters as remain, so a tail of "Og" is reported as a cut header
        // and not as a missing page.
        if (!rest.starts_with(kCapture.substr(0, std::min(rest.size(), kCapture.size()))))
            return at == 0 ? "no Ogg signature" : "no page" + where;
        if (rest.size() < kHeaderBytes) return "cut inside the page header" + where;
        if (Byte(rest, 4) != 0)
            return "the page" + where + " is of Ogg version " + std::to_string(Byte(rest, 4));
        const std::size_t segments = Byte(rest, 26);
        if (rest.size() < kHeaderBytes + segments) return "cut inside the page header" + where;
        // The body is as long as the segment sizes add up to: sizes 255 and 10 make 265, and the
        // page 27 + 2 + 265 = 294 bytes.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += Byte(rest, kHeaderBytes + i);
        const std::size_t length = kHeaderBytes + segments + body;
        if (rest.size() < length) return "cut inside the page" + where;
        const std::uint32_t stored = std::uint32_t{Byte(rest, kCrcAt)} |
                                     std::uint32_t{Byte(rest, kCrcAt + 1)} << 8 |
                                     std::uint32_t{Byte(rest, kCrcAt + 2)} << 16 |
                                     std::uint32_t{Byte(rest, kCrcAt + 3)} << 24;
        if (OggPageCrc(rest.substr(0, length)) != stored)
            return "the page" + where + " fails its CRC";
        // Outlives the loop: after it, these are the last page's flags, which must mark the end of
        // a stream.
        flags = Byte(rest, 5);
        if (at == 0 && (flags & kFirstPage) == 0) return "the first page begins no stream";
        at += length;
    }
    if ((flags & kLastPage) == 0) return "the last page ends no stream";
    return {};
}

std::string SoundFile::Check(std::string_view bytes, std::string_view name) {
    const std::string problem = OggProblem(bytes);
    return problem.empty() ? problem
                           : std::string(name) + ": not a whole Ogg file (" + problem + ")";
}

std::optional<std::string> SoundFile::Read(const std::filesystem::path& file, std::string& error) {
    auto bytes = AssetFile::Read(file);
    if (!bytes) {
        error = file.string() + ": cannot be read (" + SDL_GetError() + ")";
        return std::nullopt;
    }
    error = Check(*bytes, file.string());
    if (!error.empty()) return std::nullopt;
    return bytes;
}

UniqueChunk SoundFile::Decode(const MixerLibrary& mixer, std::string_view bytes,
                              std::string_view name, std::string& error) {
    error = Check(bytes, name);
    if (!error.empty()) return nullptr;
    // SDL takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > INT_MAX) {
        error = std::string(name) + ": too large to decode";
        return nullptr;
    }
    // Closed here: SDL_mixer 2.6 leaks what it was handed when the data does not decode.
    const UniqueRWops in(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    UniqueChunk chunk(in ? mixer.LoadWAV_RW(in.get(), 0) : nullptr);
    if (!chunk) error = std::string(name) + ": " + SDL_GetError();
    return chunk;
}

}  // namespace kl
