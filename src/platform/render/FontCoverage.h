#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace kl {

/// Which characters of a text a font has no glyph for. SDL_ttf draws a missing one as an empty
/// box, so a text the font cannot show is only seen on screen; the asset check asks this first.
class FontCoverage {
public:
    explicit FontCoverage(TTF_Font& font) : m_Font(font) {}
    /// The code points of UTF-8 `text` the font lacks, each once, in order of first use. Line
    /// breaks only break the line and are never drawn; a byte that is no UTF-8 counts as U+FFFD.
    std::vector<char32_t> Missing(std::string_view text) const;
    /// "U+06F0", at least four hex digits.
    static std::string Name(char32_t c);
    /// The code points of UTF-8 `text`, U+FFFD for each byte that starts no valid sequence.
    static std::vector<char32_t> CodePoints(std::string_view text);

private:
    TTF_Font& m_Font;
};

}  // namespace kl
