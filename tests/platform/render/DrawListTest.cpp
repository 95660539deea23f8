#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include "platform/render/SdlHandles.h"

namespace {

// A replay tells how many copies SDL refused, so a drawing that names a texture SDL no longer
// takes (gone, or another renderer's) is logged instead of leaving a hole without a word.
TEST(DrawListTest, ReplayCountsTheCopiesSdlRefuses) {
    const kl::UniqueSurface surface(
        SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    const kl::UniqueSurface elsewhere(
        SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface && elsewhere);
    const kl::UniqueSdlRenderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const kl::UniqueSdlRenderer other(SDL_CreateSoftwareRenderer(elsewhere.get()));
    ASSERT_TRUE(renderer && other);
    const auto texture = [](SDL_Renderer* r) {
        return kl::UniqueTexture(
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8));
    };
    const kl::UniqueTexture own = texture(renderer.get());
    const kl::UniqueTexture foreign = texture(other.get());
    ASSERT_TRUE(own && foreign);

    kl::DrawList list({40, 40});
    list.Clear({0, 0, 0, 255});
    list.Copy(own.get(), nullptr, {0, 0, 8, 8}, {255, 255, 255, 255});
    EXPECT_EQ(list.Replay(renderer.get()), 0);
    list.Copy(foreign.get(), nullptr, {28, 28, 8, 8}, {255, 255, 255, 255});
    list.Copy(foreign.get(), nullptr, {28, 12, 8, 8}, {255, 255, 255, 255}, 30.0);
    EXPECT_EQ(list.Replay(renderer.get()), 2) << "turned or not";
    const SDL_Rect clip{0, 0, 8, 8};
    EXPECT_EQ(list.Replay(renderer.get(), &clip), 0) << "drawings outside the clip are not tried";
}

}  // namespace
