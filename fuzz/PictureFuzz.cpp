// Picture files as the game decodes them: any bytes are a picture or one error naming the
// file; never a hang or a fault. Most mutations break a chunk's CRC and stop at the check, so
// the mutator signs the chunks again half the time and libpng gets whole files to decode.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/PictureFile.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 2 == 0) return size;
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
               std::uint32_t{data[at + 2]} << 8 | std::uint32_t{data[at + 3]};
    };
    for (std::size_t at = 8; at + 12 <= size;) {
        const std::size_t length = be32(at);
        if (length > size - at - 12) break;
        const auto crc = static_cast<std::uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), data + at + 4, static_cast<uInt>(length + 4)));
        for (int i = 0; i < 4; ++i)
            data[at + 8 + length + static_cast<std::size_t>(i)] =
                static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const kl::UniqueSurface picture =
        kl::PictureFile::Decode({reinterpret_cast<const char*>(data), size}, "fuzz.png", error);
    if (!picture && error.rfind("fuzz.png: ", 0) != 0) std::abort();
    return 0;
}
