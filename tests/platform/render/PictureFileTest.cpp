/*
 * Feeds whole, cut and damaged PNG bytes to PictureFile and checks that it decodes the good ones
 * and refuses the rest with an error naming the file. The small builders put a PNG together chunk
 * by chunk, so a test can spoil one part and leave the rest valid. Shipped pictures, listed by the
 * sprite manifest, go through the same checks cut at many lengths. Broken chunk structure must be
 * reported as "not a whole PNG", while sound chunks with missing pixels must reach the decoder and
 * fail there.
 */
#include "platform/render/PictureFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FileBytes.h"

namespace {

namespace fs = std::filesystem;
using kl::PictureFile;

const fs::path kAssets = KL_TEST_ASSETS_DIR;

// Most significant byte first, as PNG stores its integers: 13 becomes 00 00 00 0D. The braces make
// a string of exactly four characters, zeros included.
std::string Be32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

/// One chunk: its length, type, data and CRC.
std::string Chunk(const std::string& type, const std::string& data) {
    // The CRC covers the type and the data but not the length, so these two are joined first.
    const std::string body = type + data;
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return Be32(static_cast<std::uint32_t>(data.size())) + body +
           Be32(static_cast<std::uint32_t>(crc));
}

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

std::string Ihdr(std::uint32_t width, std::uint32_t height) {
    // The explicit 5 keeps the zero bytes, at which a plain literal would end. With the two sizes
    // the data is 4 + 4 + 5 = 13 bytes.
    return Chunk("IHDR", Be32(width) + Be32(height) + std::string("\x08\x06\0\0\0", 5));
}

/// Compressed scanlines of a width × height RGBA picture, red all over, `rows` of them.
std::string Idat(int width, int rows) {
    // Each row takes 1 + 4 × width bytes, so Idat(2, 2) packs 18. `rows` may be less than the
    // height given to Ihdr, which makes a picture that stops early.
    std::string raw;
    for (int y = 0; y < rows; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < width; ++x)
            raw += std::string("\xff\0\0\xff", 4);
    }
    // `size` goes in as the room available, the worst case for this input, and comes out as the
    // bytes written. The resize below drops the unused tail, which would otherwise become part of
    // the chunk.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    return Chunk("IDAT", packed);
}

/// A whole 2 × 2 red PNG: signature, IHDR at 8, IDAT at 33, IEND last.
const std::string kTiny = kSignature + Ihdr(2, 2) + Idat(2, 2) + Chunk("IEND", "");

std::vector<fs::path> ShippedPictures() {
    std::ifstream in(kAssets / "sprites" / "manifest.json");
    const auto manifest = nlohmann::json::parse(in);
    // A set, so a picture shared by several manifest entries is listed once.
    std::set<fs::path> files;
    for (const auto& [name, entry] : manifest.items())
        files.insert(kAssets / entry.at("file").get<std::string>());
    return {files.begin(), files.end()};
}

/// Where each chunk of a whole PNG begins.
std::vector<std::size_t> ChunkStarts(const std::string& png) {
    std::vector<std::size_t> starts;
    // Starts after the 8-byte signature and needs 8 more bytes for a chunk header, so the length
    // is read within the string.
    for (std::size_t at = 8; at + 8 <= png.size();) {
        starts.push_back(at);
        const auto* b = reinterpret_cast<const unsigned char*>(png.data() + at);
        // The 12 is the length, type and CRC fields of 4 bytes each. A 13-byte IHDR at 8 therefore
        // leads to 33. Widening each byte before the shift keeps a high top byte from overflowing
        // an int.
        at += 12 + (std::size_t{b[0]} << 24 | std::size_t{b[1]} << 16 | std::size_t{b[2]} << 8 |
                    std::size_t{b[3]});
    }
    return starts;
}

/// Decodes `bytes` and expects a refusal that names the file and says it is not whole.
void ExpectCutRefused(const std::string& bytes, const std::string& name, std::size_t cut,
                      int& failures) {
    std::string error;
    const kl::UniqueSurface surface = PictureFile::Decode(bytes, name, error);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    const bool refused = !surface && error.rfind(name + ": not a whole PNG (", 0) == 0;
    // Every failure is counted but only the first five are printed. The caller must check the
    // count at the end.
    if (!refused && ++failures <= 5)
        ADD_FAILURE() << name << " cut at " << cut << ": "
                      << (surface ? "decoded" : "refused with: " + error);
}

// libpng through SDL_image spun for ever on most cuts of the sprites (the cut at 857 of this
// one among them): every cut of it is refused, and quickly, since nothing is decoded.
TEST(PictureFile, EveryCutOfAShippedSpriteIsRefusedNamingTheFile) {
    const std::string whole = kl::test::ReadBytes(kAssets / "sprites" / "button_green.png");
    // Makes sure the cut at 857 is among those tried.
    ASSERT_GT(whole.size(), 857u);
    int failures = 0;
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        ExpectCutRefused(whole.substr(0, cut), "sprites/button_green.png", cut, failures);
    EXPECT_EQ(failures, 0);
}

// The same for every shipped picture, at a spread of cuts and on both sides of each chunk's
// start and end.
TEST(PictureFile, CutsOfEveryShippedPictureAreRefused) {
    const auto pictures = ShippedPictures();
    // Without this a nearly empty manifest would let the loop pass having checked little.
    ASSERT_GT(pictures.size(), 50u);
    int failures = 0;
    for (const auto& file : pictures) {
        const std::string whole = kl::test::ReadBytes(file);
        std::set<std::size_t> cuts;
        for (std::size_t i = 0; i < 24; ++i)
            cuts.insert(whole.size() * i / 24);
        // Start - 1 takes the last byte off whatever comes before, start falls between chunks, + 1
        // and + 7 land inside the 8-byte header, and + 9 goes one byte beyond it. The first start
        // is 8, so the subtraction cannot wrap.
        for (const std::size_t start : ChunkStarts(whole))
            for (const std::size_t near : {start - 1, start, start + 1, start + 7, start + 9})
                if (near < whole.size()) cuts.insert(near);
        cuts.insert(whole.size() - 1);
        for (const std::size_t cut : cuts)
            ExpectCutRefused(whole.substr(0, cut), file.filename().string(), cut, failures);
    }
    EXPECT_EQ(failures, 0);
}

TEST(PictureFile, EveryShippedPictureAndAWholeSmallOneDecode) {
    for (const auto& file : ShippedPictures()) {
        std::string error;
        EXPECT_TRUE(PictureFile::Load(file, error)) << error;
    }
    std::string error;
    const kl::UniqueSurface tiny = PictureFile::Decode(kTiny, "tiny.png", error);
    ASSERT_TRUE(tiny) << error;
    EXPECT_EQ(tiny->w, 2);
    EXPECT_EQ(tiny->h, 2);
    EXPECT_EQ(PictureFile::PngProblem(kTiny), "");
}

// `name` becomes the end of the test's name, so it must be unique and made of letters and digits.
struct Damage {
    const char* name;
    std::string bytes;
    const char* problem;  // what the error says in its brackets
};

class DamagedPng : public ::testing::TestWithParam<Damage> {};

// Compares the whole message, so any change to the wording or the byte position breaks these
// cases.
TEST_P(DamagedPng, IsRefusedSayingWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(PictureFile::Decode(GetParam().bytes, "x.png", error));
    EXPECT_EQ(error, std::string("x.png: not a whole PNG (") + GetParam().problem + ")");
}

// Takes its own copy, so the shared kTiny stays intact, and changes a single bit of it.
std::string Flipped(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
}

// The signature's 8 bytes plus an IHDR chunk of 12 + 13.
const std::size_t kIdatAt = 33;
// An IEND chunk has no data and so is 12 bytes long. This must stay below kTiny, as globals in one
// file are initialised in the order they are written.
const std::size_t kIendAt = kTiny.size() - 12;

// Offsets count from a chunk's start: kIdatAt + 10 is 2 bytes into the data, and kIendAt - 1 is
// the last byte of the IDAT's CRC. Cases built with Chunk carry correct CRCs, so the CRC check
// cannot hide the fault under test. LengthPastTheLimit ends right after the type, yet must be
// refused for its length, not as a cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPng,
    ::testing::Values(
        Damage{"Empty", "", "the file is empty"},
        Damage{"CutSignature", kTiny.substr(0, 5), "cut inside the signature"},
        Damage{"NotAPng", "GIF89a, or text, or anything else", "no PNG signature"},
        Damage{"SignatureOnly", kSignature, "no IEND chunk"},
        Damage{"CutChunkHeader", kTiny.substr(0, kIdatAt + 3),
               "cut inside the chunk header at byte 33"},
        Damage{"CutChunkData", kTiny.substr(0, kIdatAt + 10),
               "cut inside the IDAT chunk at byte 33"},
        Damage{"CutCrc", kTiny.substr(0, kIendAt - 2), "cut inside the IDAT chunk at byte 33"},
        Damage{"NoIend", kTiny.substr(0, kIendAt), "no IEND chunk"},
        Damage{"FlippedData", Flipped(kTiny, kIdatAt + 10),
               "the IDAT chunk at byte 33 fails its CRC"},
        Damage{"FlippedCrc", Flipped(kTiny, kIendAt - 1),
               "the IDAT chunk at byte 33 fails its CRC"},
        Damage{"BadType", kSignature + Ihdr(2, 2) + Chunk("ID4T", "") + Chunk("IEND", ""),
               "the chunk at byte 33 has no type"},
        Damage{"LengthPastTheLimit", kSignature + Ihdr(2, 2) + Be32(0x80000000u) + "IDAT",
               "the chunk at byte 33 claims 2147483648 bytes"},
        Damage{"TrailingBytes", kTiny + "xyz", "3 bytes after the IEND chunk"},
        Damage{"NoIhdrFirst", kSignature + Idat(2, 2) + Chunk("IEND", ""),
               "the first chunk is IDAT, not IHDR"},
        Damage{"ShortIhdr", kSignature + Chunk("IHDR", "abc") + Chunk("IEND", ""),
               "its IHDR chunk holds 3 bytes, not 13"},
        Damage{"NoPixels", kSignature + Ihdr(0, 2) + Idat(2, 2) + Chunk("IEND", ""),
               "its IHDR chunk says 0x2 pixels"},
        Damage{"TooLarge", kSignature + Ihdr(100000, 2) + Idat(2, 2) + Chunk("IEND", ""),
               "100000x2 pixels, more than 8192 a side"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files whose chunks are whole but whose picture is not: libpng says so and stops, with
// nothing read past IEND.
TEST(PictureFile, WholeChunksOfAnIncompletePictureAreRefusedByTheDecoder) {
    // The first has no pixel data at all, the second one row of the two its IHDR promises.
    for (const std::string& bytes : {kSignature + Ihdr(2, 2) + Chunk("IEND", ""),
                                     kSignature + Ihdr(2, 2) + Idat(2, 1) + Chunk("IEND", "")}) {
        // Shows that the chunk check finds nothing, so the refusal below comes from decoding.
        ASSERT_EQ(PictureFile::PngProblem(bytes), "");
        std::string error;
        EXPECT_FALSE(PictureFile::Decode(bytes, "x.png", error));
        EXPECT_EQ(error.rfind("x.png: cannot be decoded (", 0), 0u) << error;
    }
}

TEST(PictureFile, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(PictureFile::Load(kAssets / "sprites" / "no_such.png", error));
    // Load names the file by its full path, where Decode uses the name it is given.
    EXPECT_EQ(error.rfind((kAssets / "sprites" / "no_such.png").string() + ": cannot be read", 0),
              0u)
        << error;
}

}  // namespace
