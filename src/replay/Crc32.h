#pragma once

#include <cstdint>
#include <string_view>

namespace Brivo::Kickline::Replay {

/// CRC-32 (the zlib/PNG polynomial) of a recording's bytes: a cut or flipped byte shows.
class Crc32 {
public:
    static std::uint32_t Of(std::string_view bytes);
};

}  // namespace Brivo::Kickline::Replay
