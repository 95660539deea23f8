#pragma once

#include <SDL_rwops.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/SdlHandles.h"

namespace kl {

/// The one way the game opens a font. SDL_ttf reads a font's tables as it draws, and FreeType
/// opens a cut font as long as the tables it needs first are there, so a half-written font
/// would draw with whatever is left. The font's table directory is checked against the file's
/// size first, which needs only the start of the file.
class FontFile {
public:
    /// The font in `file` at `pixelSize`, or null and `error` saying why, the file first
    /// ("<file>: not a whole font (...)").
    static UniqueFont Open(const std::filesystem::path& file, int pixelSize, std::string& error);
    /// The same for a font read through `in`, which the font owns from here on (closed on
    /// failure too); `name` stands for the file in `error`.
    static UniqueFont Open(SDL_RWops* in, std::string_view name, int pixelSize, std::string& error);
    /// Why a font whose file is `fileBytes` long and starts with `start` is not whole, empty
    /// when it is: an sfnt header, then a table directory whose tables all lie in the file.
    /// `start` needs to reach the end of the directory (12 bytes and 16 a table).
    static std::string Problem(std::string_view start, std::uint64_t fileBytes);
};

}  // namespace kl
