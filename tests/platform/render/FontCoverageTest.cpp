#include "platform/render/FontCoverage.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/FontFile.h"

namespace {

using kl::FontCoverage;

// Texts come from JSON files anyone can edit: a bad byte must not swallow the letter after it
// or read past the end, and counts as the replacement character, which no font here draws.
TEST(FontCoverage, CodePointsOfUtf8) {
    const struct {
        const char* what;
        std::string text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"ASCII", "Go 1", {U'G', U'o', U' ', U'1'}},
        {"two, three and four bytes", "\u00E9\uFEEE\U0001F600", {0xE9, 0xFEEE, 0x1F600}},
        {"a stray continuation byte",
         "a\x80"
         "b",
         {U'a', 0xFFFD, U'b'}},
        {"a sequence cut by the end", "a\xEF\xBB", {U'a', 0xFFFD, 0xFFFD}},
        {"a sequence cut by an ASCII letter", "\xE2\x82z", {0xFFFD, 0xFFFD, U'z'}},
        {"an overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"a surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"no lead byte is that long", "\xF8\x88", {0xFFFD, 0xFFFD}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontCoverage::CodePoints(c.text), c.expected) << c.what;
}

TEST(FontCoverage, NamesHaveAtLeastFourDigits) {
    EXPECT_EQ(FontCoverage::Name(0x41), "U+0041");
    EXPECT_EQ(FontCoverage::Name(0xFEFC), "U+FEFC");
    EXPECT_EQ(FontCoverage::Name(0x1F600), "U+1F600");
}

// The shipped font holds Latin, both sets of digits and the Persian forms the texts use, not
// the unshaped letters (Persian is stored display-ready) nor other scripts' signs.
TEST(FontCoverage, MissingCharactersOfTheShippedFont) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        std::string error;
        const kl::UniqueFont font =
            kl::FontFile::Open(KL_TEST_ASSETS_DIR "/fonts/Vazirmatn-Bold.ttf", 24, error);
        ASSERT_TRUE(font) << error;
        const FontCoverage coverage(*font);
        const struct {
            const char* what;
            std::string text;
            std::vector<char32_t> missing;
        } cases[] = {
            {"Latin and digits", "Kickline 2-1 {team}", {}},
            {"Persian digits and forms", "\u06F1\u06F2 \uFED2\uFED7\uFEEE\uFE97", {}},
            {"a line break is no character to draw", "a\nb", {}},
            {"each missing one once, in order", "\u00A7a\u2605\u00A7", {0xA7, 0x2605}},
            {"unshaped Persian", "\u062A\u0648", {0x062A, 0x0648}},
            {"a byte that is no UTF-8", "a\xFF", {0xFFFD}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(coverage.Missing(c.text), c.missing) << c.what;
    }
    TTF_Quit();
}

}  // namespace
