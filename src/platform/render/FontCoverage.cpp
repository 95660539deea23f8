/*
 * Decodes UTF-8 into code points and asks SDL_ttf which of them the font has no glyph for. Decode
 * consumes at least one byte even for bad input, so the walk in CodePoints always reaches the end
 * of the text.
 */
#include "platform/render/FontCoverage.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace kl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The code point starting at `at`, and how many bytes it takes (1 for a bad byte).
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t least = 0;  // overlong forms are refused
    // The lead byte gives the length and the top bits; each following byte adds six more. E2 82 AC
    // starts with 2, becomes 0x82, then 0x20AC.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, least = 0x10000;
    } else {
        return {kReplacement, 1};
    }
    if (at + length > text.size()) return {kReplacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {kReplacement, 1};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    // C0 80 would decode to 0, below the least of 0x80, so it is refused and its two bytes give
    // two U+FFFD. Surrogates are no characters of their own.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {kReplacement, 1};
    return {c, length};
}

}  // namespace

std::vector<char32_t> FontCoverage::CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = Decode(text, at);
        out.push_back(c);
        at += length;
    }
    return out;
}

std::vector<char32_t> FontCoverage::Missing(std::string_view text) const {
    std::vector<char32_t> missing;
    for (const char32_t c : CodePoints(text)) {
        if (c == U'\n' || std::find(missing.begin(), missing.end(), c) != missing.end()) continue;
        if (!TTF_GlyphIsProvided32(&m_Font, static_cast<Uint32>(c))) missing.push_back(c);
    }
    return missing;
}

std::string FontCoverage::Name(char32_t c) {
    // Holds "U+", up to eight hex digits and the terminator.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace kl
