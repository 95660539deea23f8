#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PersianShaper.h"

namespace {

using nlohmann::json;

/// Code points of a UTF-8 string (the inputs here are valid UTF-8).
std::u32string Decode(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            c = (c << 6) |
                (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string Hex(const std::u32string& text) {
    std::ostringstream out;
    out << std::hex << std::uppercase;
    for (char32_t c : text)
        out << static_cast<unsigned>(c) << ' ';
    return out.str();
}

bool IsPresentationForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE);
}

struct ShapeCase {
    const char* name;
    const char* logical;
    std::u32string visual;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PersianShaperCaseTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PersianShaperCaseTest, GivesPresentationFormsInVisualOrder) {
    const std::u32string shaped = Decode(kl::tools::ShapePersian(GetParam().logical));
    EXPECT_EQ(Hex(shaped), Hex(GetParam().visual));
}

const ShapeCase kShapeCases[] = {
    // گل: gaf initial, lam final; visual order puts the last letter first.
    {"JoinedWord", "گل", U"\uFEDE\uFB94"},
    // Every Persian-only letter in joined positions: پ init, چ medial, ژ final (it never joins
    // to the left), گ initial again, ک medial, ی final.
    {"PersianLetters", "پچژگکی", U"\uFBFD\uFB91\uFB94\uFB8B\uFB7D\uFB58"},
    // ا and ر do not join the next letter, so ی after ا starts a new joined group.
    {"NonJoiningAlefAndReh", "ایران", U"\uFEE5\uFE8D\uFEAE\uFBFE\uFE8D"},
    // و, ر and د never join to the left: four isolated forms.
    {"OnlyNonJoiningLetters", "ورود", U"\uFEA9\uFEED\uFEAD\uFEED"},
    // Digits and Latin keep their left-to-right order inside the right-to-left line.
    {"DigitsAndLatinKeepTheirOrder", "جام 2022 Qatar", U"Qatar 2022 \uFEE1\uFE8E\uFE9F"},
    // lam + alef becomes one ligature, without the filler character fribidi leaves.
    {"LamAlefLigature", "سلام", U"\uFEE1\uFEFC\uFEB3"},
    // The zero-width non-joiner splits the joining and then disappears.
    {"ZeroWidthNonJoiner", "می\u200Cخواهم", U"\uFEE2\uFEEB\uFE8D\uFEEE\uFEA7\uFBFD\uFEE3"},
    // Hamza never joins; fribidi leaves it nominal, the table gives its isolated form.
    {"Hamza", "ء", U"\uFE80"},
    {"Empty", "", U""},
    {"AsciiUnchanged", "abc 12", U"abc 12"},
};

INSTANTIATE_TEST_SUITE_P(Persian, PersianShaperCaseTest, ::testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

json ReadAsset(const std::string& relative) {
    std::ifstream in(std::filesystem::path(KL_TEST_ASSETS_DIR) / relative);
    return json::parse(in);
}

// The Persian names of the catalogue are generated the same way: section by section, every
// stored name is the shaped form of its source and none is stored without one.
TEST(PersianCatalogueTextTest, EveryStoredNameIsTheShapedFormOfItsSource) {
    const json source = ReadAsset("Languages/FA/catalog.source.json");
    const json stored = ReadAsset("Languages/FA/catalog.json");
    const std::string fix = "run kl_shape_persian --table assets/Languages/FA/catalog.source.json";
    std::size_t names = 0;
    for (const auto& [section, entries] : source.items()) {
        ASSERT_TRUE(stored.contains(section)) << section << ": " << fix;
        for (const auto& [english, logical] : entries.items()) {
            SCOPED_TRACE(section + ": " + english);
            ++names;
            ASSERT_TRUE(stored[section].contains(english)) << fix;
            const std::string shaped = stored[section][english].get<std::string>();
            EXPECT_FALSE(logical.get<std::string>().empty());
            EXPECT_EQ(shaped, kl::tools::ShapePersian(logical.get<std::string>())) << fix;
            for (char32_t c : Decode(shaped))
                EXPECT_TRUE(c < 0x80 || IsPresentationForm(c))
                    << "U+" << std::hex << static_cast<unsigned>(c) << " left unshaped";
        }
        for (const auto& [english, value] : stored[section].items())
            EXPECT_TRUE(entries.contains(english))
                << section << ": " << english << " has no source";
    }
    // 32 teams, 32 players, 2 balls, 2 pitches, 30 daily fixtures.
    EXPECT_EQ(names, 98u);
}

struct TextCase {
    const char* name;
    const char* logical;
    std::u32string visual;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class PersianTableTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PersianTableTextTest, KeepsLinesAndPlaceholders) {
    EXPECT_EQ(Hex(Decode(kl::tools::ShapePersianText(GetParam().logical))), Hex(GetParam().visual));
}

const TextCase kTextCases[] = {
    // Each line on its own: the first line stays first (one paragraph would swap them).
    {"LinesKeepTheirOrder", "گل\nسلام", U"\uFEDE\uFB94\n\uFEE1\uFEFC\uFEB3"},
    // A placeholder keeps its braces (no mirroring) and its place in visual order.
    {"PlaceholderAtTheStart", "{team} گل", U"\uFEDE\uFB94 {team}"},
    {"TwoPlaceholders", "{a} و {b}", U"{b} \uFEED {a}"},
    // A lone brace is punctuation: mirrored like any bracket in right-to-left text.
    {"UnclosedBraceIsMirrored", "گل {", U"} \uFEDE\uFB94"},
    {"DirectionValueUnchanged", "RTL", U"RTL"},
};

INSTANTIATE_TEST_SUITE_P(Persian, PersianTableTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Persian table is generated: every stored text is the shaped form of its source, no key
// is stored without a source, and every English key has a Persian one.
TEST(PersianLanguageTableTest, IsTheShapedFormOfItsSourceAndCoversEnglish) {
    const json source = ReadAsset("Languages/FA/strings.source.json");
    const json stored = ReadAsset("Languages/FA/strings.json");
    const json english = ReadAsset("Languages/EN/strings.json");
    const std::string fix = "run kl_shape_persian --table assets/Languages/FA/strings.source.json";
    for (const auto& [key, logical] : source.items()) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(stored.contains(key)) << fix;
        EXPECT_EQ(stored[key].get<std::string>(),
                  kl::tools::ShapePersianText(logical.get<std::string>()))
            << fix;
        for (char32_t c : Decode(stored[key].get<std::string>()))
            EXPECT_TRUE(c < 0x80 || IsPresentationForm(c) || (c >= 0x6F0 && c <= 0x6F9) ||
                        c == 0x060C || c == 0x061F || c == 0x066A)
                << "U+" << std::hex << static_cast<unsigned>(c) << " left unshaped";
    }
    for (const auto& [key, value] : stored.items())
        EXPECT_TRUE(source.contains(key)) << key << " has no source";
    for (const auto& [key, value] : english.items())
        EXPECT_TRUE(source.contains(key)) << key << " has no Persian text";
}

}  // namespace
