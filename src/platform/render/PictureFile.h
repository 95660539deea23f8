#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/SdlHandles.h"

namespace kl {

/// The one way the game decodes a picture. Its pictures are PNG files, and SDL_image is handed
/// one only after the whole file has been read and its chunks checked: libpng reading a cut
/// file through SDL_image never learns that the file ended (a short read leaves its buffer as
/// it was) and reads the last chunk header again and again, for ever.
class PictureFile {
public:
    /// Pictures wider or taller are refused before anything is allocated for them (the
    /// largest shipped one is 1600 pixels wide).
    static constexpr unsigned kMaxSide = 8192;

    /// The picture in `file`, or null and `error` saying why, the file first
    /// ("<file>: not a whole PNG (...)").
    static UniqueSurface Load(const std::filesystem::path& file, std::string& error);
    /// The same for a file's bytes already read; `name` stands for the file in `error`.
    static UniqueSurface Decode(std::string_view bytes, std::string_view name, std::string& error);
    /// Why `bytes` are not a whole PNG, empty when they are: the signature, then whole chunks
    /// each with its CRC right, IHDR first and IEND last.
    static std::string PngProblem(std::string_view bytes);
};

}  // namespace kl
