/*
 * Checks that a font cut short or damaged is refused with a message naming it, while the shipped
 * fonts open and draw. Damage reaches the opener as bytes in memory, either prefixes of real fonts
 * or small hand-built sfnt headers; shipped, empty and absent files go in by path. Two kinds of
 * refusal are told apart by their wording: "not a whole font" for damage found in the bytes, and
 * "cannot be opened as a font" when the bytes add up but SDL_ttf finds no font in them. The
 * fixture keeps SDL_ttf running around each test body, so fonts held in locals close before it
 * quits.
 */
#include "platform/render/FontFile.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "FileBytes.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using kl::FontFile;

const fs::path kAssets = KL_TEST_ASSETS_DIR;

/// SDL_ttf started for the test.
class FontFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }

    // SDL reads `bytes` in place without copying them, so the buffer must outlive the returned
    // font. SDL also refuses a memory stream of zero bytes, which is why the cuts start at 1 and
    // the empty case goes through a real file.
    static kl::UniqueFont Open(std::string_view bytes, const std::string& name,
                               std::string& error) {
        return FontFile::Open(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                              name, 24, error);
    }

    /// Opens each cut and expects a refusal naming the file; reports the first few that are not.
    static void ExpectCutsRefused(const std::string& whole, const std::string& name,
                                  const std::set<std::size_t>& cuts) {
        int failures = 0;
        for (const std::size_t cut : cuts) {
            std::string error;
            const kl::UniqueFont font = Open(std::string_view(whole).substr(0, cut), name, error);
            // Both halves matter: no font came back, and the message starts with this name and
            // reason. `rfind` at position 0 is a prefix test, leaving the detail in the
            // parentheses free to differ from cut to cut.
            const bool refused = !font && error.rfind(name + ": not a whole font (", 0) == 0;
            // Every failure is counted but only five are printed, so a broken check does not flood
            // the log with one line per byte.
            if (!refused && ++failures <= 5)
                ADD_FAILURE() << name << " cut at " << cut << ": "
                              << (font ? "opened" : "refused with: " + error);
        }
        EXPECT_EQ(failures, 0) << name;
    }
};

// FreeType opens a font cut anywhere after the tables it reads first (a cut in the Persian
// font's last table, 'prep', opened and drew): every cut of it is refused.
TEST_F(FontFileTest, EveryCutOfThePersianFontIsRefused) {
    const std::string whole =
        kl::test::ReadBytes(kAssets / "Languages" / "Assets" / "FA" / "font.ttf");
    std::set<std::size_t> cuts;
    for (std::size_t cut = 1; cut < whole.size(); ++cut)
        cuts.insert(cut);
    ExpectCutsRefused(whole, "FA/font.ttf", cuts);
}

TEST_F(FontFileTest, CutsOfTheUiFontAreRefused) {
    const std::string whole = kl::test::ReadBytes(kAssets / "fonts" / "Vazirmatn-Bold.ttf");
    std::set<std::size_t> cuts;
    for (std::size_t cut = 1; cut < 400; ++cut)
        cuts.insert(cut);  // header and table directory
    // Spreads 199 cuts evenly over the file; multiplying before dividing keeps the integer steps
    // even. The set drops cuts that the loops share.
    for (std::size_t i = 1; i < 200; ++i)
        cuts.insert(whole.size() * i / 200);
    // A font's last byte may only pad its last table to four bytes: without it, it is whole.
    for (std::size_t back = 2; back < 64; ++back)
        cuts.insert(whole.size() - back);
    ExpectCutsRefused(whole, "Vazirmatn-Bold.ttf", cuts);
}

TEST_F(FontFileTest, TheShippedFontsOpenAndDraw) {
    for (const fs::path& file : {kAssets / "fonts" / "Vazirmatn-Bold.ttf",
                                 kAssets / "Languages" / "Assets" / "FA" / "font.ttf",
                                 kAssets / "Languages" / "Assets" / "EN" / "font.ttf"}) {
        std::string error;
        const kl::UniqueFont font = FontFile::Open(file, 24, error);
        ASSERT_TRUE(font) << error;
        // Opening alone proves little, as a damaged font may open too, so a word is drawn as well.
        const kl::UniqueSurface text(
            TTF_RenderUTF8_Blended(font.get(), "Kickline", {255, 255, 255, 255}));
        EXPECT_TRUE(text) << file << ": " << TTF_GetError();
    }
}

// `name` becomes the test's suffix, so it must be unique and hold only letters and digits.
// `problem` is the exact text expected between the parentheses.
struct Damage {
    const char* name;
    std::string bytes;
    const char* problem;
};

// Writes the low `bytes` bytes of `v`, highest first, as sfnt files store numbers: Be(28, 2) gives
// 00 1C.
std::string Be(std::uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>(v >> (8 * i));
    return out;
}

/// An sfnt header for `tables` tables, then their entries, each at `offset` for `length`.
std::string Directory(int tables, std::uint32_t offset, std::uint32_t length,
                      const std::string& tag = "glyf") {
    // The header takes 12 bytes and each entry 16, so one table's data can start at byte 28 and
    // two tables' at 44.
    std::string out =
        Be(0x00010000u, 4) + Be(static_cast<std::uint32_t>(tables), 2) + std::string(6, '\0');
    for (int i = 0; i < tables; ++i)
        out += tag + Be(0, 4) + Be(offset, 4) + Be(length, 4);
    return out;
}

class DamagedFont : public FontFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFont, IsRefusedSayingWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(Open(GetParam().bytes, "x.ttf", error));
    EXPECT_EQ(error, std::string("x.ttf: not a whole font (") + GetParam().problem + ")");
}

// The byte counts follow from the 28-byte directory: a table at 28 of length 40 ends at 68, while
// 20 bytes of data make a file of 48. In OffsetPastTheEnd the sum passes 32 bits; wrapped, it
// would be 16 and seem to fit in the 32-byte file. The tag with a zero byte needs its explicit
// length 4, or the string would end after "g".
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFont,
    ::testing::Values(
        Damage{"CutHeader", Directory(1, 28, 4).substr(0, 7), "cut inside the header"},
        Damage{"NotAFont", "not a font, only text that goes on", "no font header"},
        Damage{"NoTables", Directory(0, 0, 0) + "padding", "no tables"},
        Damage{"CutDirectory", Directory(2, 44, 4).substr(0, 30), "cut inside the table directory"},
        Damage{"TablePastTheEnd", Directory(1, 28, 40) + std::string(20, 'x'),
               "cut inside the 'glyf' table, which runs to byte 68 of 48"},
        Damage{"OffsetPastTheEnd", Directory(1, 0xfffffff0u, 0x20) + "abcd",
               "cut inside the 'glyf' table, which runs to byte 4294967312 of 32"},
        Damage{"UnprintableTag", Directory(1, 28, 40, std::string("g\0yf", 4)),
               "cut inside the 0x67007966 table, which runs to byte 68 of 28"}),
    [](const auto& info) { return std::string(info.param.name); });

// The table runs from 28 to 32, exactly the file's end, so nothing is cut and the refusal has the
// other wording.
TEST_F(FontFileTest, AWholeDirectoryOfNoFontIsLeftToSdlTtf) {
    std::string error;
    EXPECT_FALSE(Open(Directory(1, 28, 4) + "abcd", "x.ttf", error));
    EXPECT_EQ(error.rfind("x.ttf: cannot be opened as a font (", 0), 0u) << error;
}

TEST_F(FontFileTest, AnEmptyFileOrOneThatCannotBeReadIsNamed) {
    const kl::test::TempDir dir;
    const fs::path empty = dir / "empty.ttf";
    std::ofstream{empty};
    std::string error;
    EXPECT_FALSE(FontFile::Open(empty, 24, error));
    EXPECT_EQ(error, empty.string() + ": not a whole font (the file is empty)");
    EXPECT_FALSE(FontFile::Open(kAssets / "fonts" / "no_such.ttf", 24, error));
    EXPECT_EQ(error.rfind((kAssets / "fonts" / "no_such.ttf").string() + ": cannot be read", 0), 0u)
        << error;
}

}  // namespace
