/*
 * Checks that a byte string is one whole PNG and only then lets SDL_image decode it. Load reads a
 * file and hands its bytes to Decode, Decode asks PngProblem first, and PngProblem walks the
 * chunks until IEND or the first fault. A failure comes back as a null surface with its reason in
 * `error`; on success `error` is left as it was. No state is kept between calls.
 */
#include "platform/render/PictureFile.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/core/AssetFile.h"

namespace kl {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kHeaderBytes = 8;  // length and type
constexpr std::size_t kCrcBytes = 4;
constexpr std::uint32_t kMaxChunk = 0x7fffffffu;  // PNG's own limit on a chunk's length

// PNG stores numbers big-endian: the bytes 00 00 01 2C give 300. The caller must know that four
// bytes exist from `at` on.
std::uint32_t Be32(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) {
        // The step through uint8_t matters where char is signed: 0x89 would otherwise widen to
        // 0xffffff89 and spoil the bytes beside it.
        return static_cast<std::uint32_t>(std::uint8_t(bytes[at + i]));
    };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::uint32_t Crc(std::string_view bytes) {
    // zlib's crc32 is PNG's CRC; the bytes are a chunk's type and data, at most 2^31 + 3.
    uLong crc = crc32(0L, Z_NULL, 0);
    const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
    // crc32 takes its length as a uInt, so long chunks go in pieces of at most 2^30 bytes, the
    // running value carried over.
    for (std::size_t left = bytes.size(); left > 0;) {
        const auto piece = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
        crc = crc32(crc, data, piece);
        data += piece;
        left -= piece;
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace

std::string PictureFile::PngProblem(std::string_view bytes) {
    if (bytes.empty()) return "the file is empty";
    if (bytes.size() < kSignature.size())
        return kSignature.starts_with(bytes) ? "cut inside the signature" : "no PNG signature";
    if (!bytes.starts_with(kSignature)) return "no PNG signature";
    bool first = true;
    // `at` stands at a chunk's start on each turn and never past the end, because a chunk is
    // stepped over only once it is known to fit.
    for (std::size_t at = kSignature.size();;) {
        const std::string where = " at byte " + std::to_string(at);
        if (at == bytes.size()) return "no IEND chunk";
        if (bytes.size() - at < kHeaderBytes) return "cut inside the chunk header" + where;
        const std::uint32_t length = Be32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > kMaxChunk)
            return "the chunk" + where + " claims " + std::to_string(length) + " bytes";
        for (const char c : type)
            if (!IsLetter(c)) return "the chunk" + where + " has no type";
        const std::string chunk = std::string(type) + " chunk" + where;
        // The header is known to fit, so the subtraction cannot wrap, and the limit on `length`
        // keeps the sum within even a 32-bit size_t.
        if (bytes.size() - at - kHeaderBytes < std::size_t{length} + kCrcBytes)
            return "cut inside the " + chunk;
        // The CRC covers type and data but not the length field, hence the start at `at + 4`; the
        // stored value follows the data.
        if (Crc(bytes.substr(at + 4, 4 + std::size_t{length})) !=
            Be32(bytes, at + kHeaderBytes + length))
            return "the " + chunk + " fails its CRC";
        if (first) {
            if (type != "IHDR") return "the first chunk is " + std::string(type) + ", not IHDR";
            // Checked before the width and height are read, so both reads stay inside the chunk's
            // own data.
            if (length != 13)
                return "its IHDR chunk holds " + std::to_string(length) + " bytes, not 13";
            const std::uint32_t width = Be32(bytes, at + kHeaderBytes);
            const std::uint32_t height = Be32(bytes, at + kHeaderBytes + 4);
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            if (width == 0 || height == 0) return "its IHDR chunk says " + size + " pixels";
            if (width > kMaxSide || height > kMaxSide)
                return size + " pixels, more than " + std::to_string(kMaxSide) + " a side";
            first = false;
        }
        // The first IHDR chunk moves `at` on by 8 + 13 + 4 = 25, from 8 to 33.
        at += kHeaderBytes + length + kCrcBytes;
        if (type == "IEND") {
            if (at == bytes.size()) return {};
            return std::to_string(bytes.size() - at) + " bytes after the IEND chunk";
        }
    }
}

UniqueSurface PictureFile::Decode(std::string_view bytes, std::string_view name,
                                  std::string& error) {
    if (const std::string problem = PngProblem(bytes); !problem.empty()) {
        error = std::string(name) + ": not a whole PNG (" + problem + ")";
        return nullptr;
    }
    // SDL_RWFromConstMem takes its size as an int, which a larger count would not fit.
    if (bytes.size() > INT_MAX) {
        error = std::string(name) + ": too large to decode";
        return nullptr;
    }
    // The 1 has SDL_image close the stream, on failure too. The stream reads `bytes` in place, so
    // they must stay alive until the call returns.
    UniqueSurface surface(IMG_LoadTyped_RW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    if (!surface) error = std::string(name) + ": cannot be decoded (" + IMG_GetError() + ")";
    return surface;
}

UniqueSurface PictureFile::Load(const std::filesystem::path& file, std::string& error) {
    const auto bytes = AssetFile::Read(file);
    if (!bytes) {
        error = file.string() + ": cannot be read (" + SDL_GetError() + ")";
        return nullptr;
    }
    return Decode(*bytes, file.string(), error);
}

}  // namespace kl
