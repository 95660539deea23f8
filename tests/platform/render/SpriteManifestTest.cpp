#include "platform/render/SpriteManifest.h"

#include <gtest/gtest.h>

namespace {

// The art tools write slices as left, top, right, bottom; a swapped top and bottom would
// squash a button's shadow into its face.
TEST(SpriteManifest, SliceIsReadAsLeftTopRightBottom) {
    std::vector<std::string> problems;
    const auto m = kl::SpriteManifest::Parse(
        R"({"face": {"file": "sprites/f.png", "slice": [1, 2, 3, 4]}})", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    const auto* e = m.Find("face");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->border[0], 1.0f);  // left
    EXPECT_EQ(e->border[1], 4.0f);  // bottom
    EXPECT_EQ(e->border[2], 3.0f);  // right
    EXPECT_EQ(e->border[3], 2.0f);  // top
}

TEST(SpriteManifest, BadSliceNamesTheSprite) {
    for (const char* slice : {"[1, 2, 3]", "[1, -2, 3, 4]", "\"wide\""}) {
        std::vector<std::string> problems;
        kl::SpriteManifest::Parse(
            std::string(R"({"face": {"file": "sprites/f.png", "slice": )") + slice + "}}",
            problems);
        ASSERT_EQ(problems.size(), 1u) << slice;
        EXPECT_NE(problems[0].find("face"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("slice"), std::string::npos) << problems[0];
    }
}

}  // namespace
