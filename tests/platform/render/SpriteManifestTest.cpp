/*
 * Feeds short JSON texts to SpriteManifest::Parse and compares the entries it gives back, with no
 * picture file opened here. Parse reports faults through the caller's list of problems, so a good
 * manifest is expected to leave that list empty and a bad value to add one line to it. Entries are
 * then read by listed name with Find, or by a name that may carry a colour with Resolve, which is
 * the counterpart of TintedName.
 */
#include "platform/render/SpriteManifest.h"

#include <gtest/gtest.h>

namespace {

// The art tools write slices as left, top, right, bottom; a swapped top and bottom would
// squash a button's shadow into its face.
TEST(SpriteManifest, SliceIsReadAsLeftTopRightBottom) {
    std::vector<std::string> problems;
    const auto m = kl::SpriteManifest::Parse(
        R"({"face": {"file": "sprites/f.png", "slice": [1, 2, 3, 4]}})", problems);
    // Checked before an entry is looked up; front() runs only when the check fails, so the empty
    // list is not touched.
    ASSERT_TRUE(problems.empty()) << problems.front();
    const auto* e = m.Find("face");
    ASSERT_NE(e, nullptr);
    // The entry keeps its border as left, bottom, right, top, so the second and fourth numbers
    // change places: 1, 2, 3, 4 is held as 1, 4, 3, 2. Four different values make any other mix-up
    // show.
    EXPECT_EQ(e->border[0], 1.0f);  // left
    EXPECT_EQ(e->border[1], 4.0f);  // bottom
    EXPECT_EQ(e->border[2], 3.0f);  // right
    EXPECT_EQ(e->border[3], 2.0f);  // top
}

TEST(SpriteManifest, TintIsReadAsAColour) {
    std::vector<std::string> problems;
    const auto m = kl::SpriteManifest::Parse(
        R"({"dim": {"file": "sprites/f.png", "tint": [0.5, 0.25, 1]}, "plain": {"file": "p.png"}})",
        problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    // 0.5, 0.25 and 1 are exact in binary, so plain equality needs no tolerance.
    EXPECT_EQ(m.Find("dim")->tint.r, 0.5f);
    EXPECT_EQ(m.Find("dim")->tint.g, 0.25f);
    EXPECT_EQ(m.Find("dim")->tint.b, 1.0f);
    EXPECT_EQ(m.Find("plain")->tint.r, 1.0f) << "no tint is white";
}

TEST(SpriteManifest, OpaqueIsReadAndOffByDefault) {
    std::vector<std::string> problems;
    const auto m = kl::SpriteManifest::Parse(
        R"({"back": {"file": "sprites/b.png", "opaque": true}, "plain": {"file": "p.png"}})",
        problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(m.Find("back")->opaque);
    EXPECT_FALSE(m.Find("plain")->opaque);
}

TEST(SpriteManifest, BadSliceOrTintNamesTheSprite) {
    // The faults are a wrong count, a negative border, a tint above 1, text in place of a list,
    // and a number in place of true or false.
    const struct {
        const char* key;
        const char* value;
    } cases[] = {{"slice", "[1, 2, 3]"}, {"slice", "[1, -2, 3, 4]"}, {"slice", "\"wide\""},
                 {"tint", "[1, 1]"},     {"tint", "[0.5, 2, 0]"},    {"tint", "\"dark\""},
                 {"opaque", "1"}};
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        // The raw text ends with the quote that opens the key; the first case becomes {"face":
        // {"file": "sprites/f.png", "slice": [1, 2, 3]}}.
        kl::SpriteManifest::Parse(std::string(R"({"face": {"file": "sprites/f.png", ")") + c.key +
                                      "\": " + c.value + "}}",
                                  problems);
        // One fault must give one problem, and the checks below index problems[0], so a wrong
        // count ends the test here.
        ASSERT_EQ(problems.size(), 1u) << c.key << " " << c.value;
        EXPECT_NE(problems[0].find("face"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.key), std::string::npos) << problems[0];
    }
}

}  // namespace

// A kit part's recoloured name draws the listed sprite with the colour in its tint; anything
// that is not exactly "sprite#rrggbb" of a listed sprite is no sprite.
TEST(SpriteManifest, RecolouredNamesResolveToTheirSpriteWithTheColourInTheTint) {
    std::vector<std::string> problems;
    const auto m = kl::SpriteManifest::Parse(
        R"({"torso": {"file": "sprites/t.png", "ppu": 12, "pivot": [0.5, 0.12]},
            "dim": {"file": "sprites/d.png", "tint": [0.5, 0.5, 1]}})",
        problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    // Channels are rounded to the nearest of 255 steps: 0.8 gives 204 (cc), 0.0625 gives 15.9, so
    // 16 (10), and 0.18 gives 45.9, so 46 (2e).
    const std::string red = kl::SpriteManifest::TintedName("torso", {0.8f, 0.0625f, 0.18f, 1.0f});
    EXPECT_EQ(red, "torso#cc102e");
    const auto torso = m.Resolve(red);
    ASSERT_TRUE(torso);
    EXPECT_EQ(torso->file, "sprites/t.png");
    EXPECT_EQ(torso->ppu, 12.0f);
    EXPECT_EQ(torso->pivot.y, 0.12f) << "the frame is the sprite's";
    // The tint comes from the two hex digits and not from the colour first given: green is 16/255,
    // about 0.0627, where 0.0625 went in.
    EXPECT_FLOAT_EQ(torso->tint.r, 204.0f / 255.0f);
    EXPECT_FLOAT_EQ(torso->tint.g, 16.0f / 255.0f);
    EXPECT_FLOAT_EQ(torso->tint.b, 46.0f / 255.0f);
    const auto dim = m.Resolve("dim#FF0080");
    ASSERT_TRUE(dim) << "upper-case digits too";
    EXPECT_FLOAT_EQ(dim->tint.r, 0.5f) << "multiplied into the sprite's own tint";
    EXPECT_FLOAT_EQ(dim->tint.g, 0.0f);
    EXPECT_FLOAT_EQ(dim->tint.b, 128.0f / 255.0f);
    EXPECT_TRUE(m.Resolve("torso")) << "a listed name as it is";
    for (const char* bad : {"torso#cc102", "torso#cc102e0", "torso#gg102e", "torso#-c102e",
                            "shorts#cc102e", "torso#", "#cc102e"})
        EXPECT_FALSE(m.Resolve(bad)) << bad;
    EXPECT_EQ(kl::SpriteManifest::TintedName("leg", {2.0f, -1.0f, 1.0f, 1.0f}), "leg#ff00ff")
        << "colours are clamped";
}
