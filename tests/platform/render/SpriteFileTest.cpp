#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace kl;
using namespace kl::test;

// A per-language copy of a sprite's picture, named by its file, stands in the sprite's place:
// drawn with the frame (pixels per unit, pivot) of the manifest sprite of the same name.
class SpriteFileTest : public RenderTest {};

TEST_F(SpriteFileTest, APictureFileInASpritesPlaceTakesTheSpritesFrame) {
    assets.AddSolid("flag", 4, 4, kRed, 2.0f, {0.0f, 0.0f});  // 2 × 2 units, pivot bottom-left
    std::filesystem::create_directories(assets.Dir() / "Languages" / "Assets" / "FA");
    assets.AddPicture("Languages/Assets/FA/flag.png", 4, 4, [](int, int) { return kGreen; });
    Open(200, 200);
    Load([](Scene& s) {
        RenderTest::AddCamera(s, 10.0f);
        s.CreateObject("Flag").AddComponent<SpriteRenderer>("Languages/Assets/FA/flag.png");
    });
    Frame();
    // World (0, 0) is pixel (100, 100); 2 units are 20 pixels up and to the right of it.
    EXPECT_TRUE(Near(PixelUp(102, 102), kGreen)) << PixelUp(102, 102);
    EXPECT_TRUE(Near(PixelUp(118, 118), kGreen)) << PixelUp(118, 118);
    EXPECT_FALSE(Near(PixelUp(98, 110), kGreen)) << "the sprite's pivot, not the centre";
    EXPECT_FALSE(Near(PixelUp(122, 110), kGreen)) << "the sprite's size";
}

}  // namespace
