/*
 * Checks that a font's tables all lie inside its file before handing the stream to SDL_ttf. Open
 * reads the fixed header, takes the table count from it to read the directory, and passes those
 * bytes with the file's size to Problem. Only when that finds nothing wrong is the stream rewound
 * and given to the font.
 */
#include "platform/render/FontFile.h"

#include <SDL_ttf.h>

#include "platform/core/AssetFile.h"

namespace kl {
namespace {

constexpr std::size_t kHeaderBytes = 12;  // sfnt version, table count, search hints
constexpr std::size_t kEntryBytes = 16;   // tag, checksum, offset, length

// Reads a big-endian number of up to four bytes: 01 02 gives 0x0102. The caller makes sure that
// the bytes are there.
std::uint32_t Be(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | std::uint8_t(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

/// A table's tag as it reads, or in hex when it is not printable.
std::string Tag(std::string_view tag) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "0x";
    bool printable = true;
    for (const char c : tag) {
        printable = printable && c >= ' ' && c <= '~';
        hex += kDigits[std::uint8_t(c) >> 4];
        hex += kDigits[std::uint8_t(c) & 15];
    }
    return printable ? "'" + std::string(tag) + "'" : hex;
}

}  // namespace

std::string FontFile::Problem(std::string_view start, std::uint64_t fileBytes) {
    if (fileBytes == 0) return "the file is empty";
    // A start shorter than the file means the caller read too little; otherwise the file itself
    // ends early.
    if (start.size() < kHeaderBytes)
        return start.size() < fileBytes ? "not enough of the file read" : "cut inside the header";
    const std::uint32_t version = Be(start, 0, 4);
    // TrueType outlines, CFF outlines (OTTO), and Apple's names for TrueType.
    if (version != 0x00010000u && version != 0x4f54544fu && version != 0x74727565u &&
        version != 0x74797031u)
        return "no font header";
    const std::uint32_t tables = Be(start, 4, 2);
    if (tables == 0) return "no tables";
    // Ten tables put the end at 12 + 160 = 172 bytes. The file's size is tested before the bytes
    // at hand, so a cut file is reported as cut and not as a short read.
    const std::uint64_t directoryEnd = kHeaderBytes + std::uint64_t{tables} * kEntryBytes;
    if (directoryEnd > fileBytes) return "cut inside the table directory";
    if (start.size() < directoryEnd) return "not enough of the file read";
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t entry = kHeaderBytes + std::size_t{i} * kEntryBytes;
        const std::uint64_t offset = Be(start, entry + 8, 4);
        // Summed in 64 bits: a large offset plus length would wrap in 32 and seem to fit.
        const std::uint64_t end = offset + Be(start, entry + 12, 4);
        if (end > fileBytes)
            return "cut inside the " + Tag(start.substr(entry, 4)) + " table, which runs to byte " +
                   std::to_string(end) + " of " + std::to_string(fileBytes);
    }
    return {};
}

UniqueFont FontFile::Open(SDL_RWops* in, std::string_view name, int pixelSize, std::string& error) {
    AssetFile::Handle owned(in);
    if (!owned) {
        error = std::string(name) + ": cannot be read (" + SDL_GetError() + ")";
        return nullptr;
    }
    const Sint64 size = SDL_RWsize(owned.get());
    std::string start(kHeaderBytes, '\0');
    std::size_t got = size > 0 ? SDL_RWread(owned.get(), start.data(), 1, kHeaderBytes) : 0;
    if (got == kHeaderBytes) {
        // The count is a 16-bit field, so the directory is at most 65535 * 16 bytes, just under 1
        // MiB.
        const std::size_t directory = Be(start, 4, 2) * kEntryBytes;
        start.resize(kHeaderBytes + directory);
        got += SDL_RWread(owned.get(), start.data() + kHeaderBytes, 1, directory);
    }
    // Cut to what was really read, or Problem would take the zero padding for table entries.
    start.resize(got);
    if (size < 0) {
        error = std::string(name) + ": cannot be read (" + SDL_GetError() + ")";
        return nullptr;
    }
    if (const std::string problem = Problem(start, static_cast<std::uint64_t>(size));
        !problem.empty()) {
        error = std::string(name) + ": not a whole font (" + problem + ")";
        return nullptr;
    }
    // The reads above left the stream past the header, and SDL_ttf starts from where it stands.
    if (SDL_RWseek(owned.get(), 0, RW_SEEK_SET) != 0) {
        error = std::string(name) + ": cannot be read (" + SDL_GetError() + ")";
        return nullptr;
    }
    // The 1 makes SDL_ttf close the stream, on failure too, so ownership is released here and not
    // kept in the handle.
    UniqueFont font(TTF_OpenFontRW(owned.release(), 1, pixelSize));
    if (!font) error = std::string(name) + ": cannot be opened as a font (" + TTF_GetError() + ")";
    return font;
}

UniqueFont FontFile::Open(const std::filesystem::path& file, int pixelSize, std::string& error) {
    // A file that did not open arrives as null and is reported by the other overload.
    return Open(AssetFile::Open(file).release(), file.string(), pixelSize, error);
}

}  // namespace kl
