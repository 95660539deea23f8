/*
 * Works through the bytes one bit at a time, with no lookup table and nothing kept between calls.
 */
#include "replay/Crc32.h"

namespace Brivo::Kickline::Replay {

std::uint32_t Crc32::Of(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        // The subtraction gives all ones when the low bit is 1 and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}  // namespace Brivo::Kickline::Replay
