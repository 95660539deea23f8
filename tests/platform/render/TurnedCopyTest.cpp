// Turned copies kept by the texture cache for the software renderer: the pixels SDL's own
// turned copy gives, kept while the angle holds, dropped beyond their budget and with the
// picture they were made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"

namespace kl::test {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 24;

/// Colours and every kind of alpha: clear on the left, fading in, opaque in the middle.
Rgba PatchPixel(int x, int y) {
    if (x < 3) return {0, 0, 0, 0};
    const auto alpha = static_cast<Uint8>(std::min(255, x * 12 + y * 4));
    return {static_cast<Uint8>(x * 6), static_cast<Uint8>(255 - y * 10),
            static_cast<Uint8>((x * y) % 256), alpha};
}

/// Coloured stripes under the copies, so blending shows.
void Backdrop(SDL_Renderer* r) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    for (int i = 0; i < 20; ++i) {
        SDL_SetRenderDrawColor(r, static_cast<Uint8>(i * 12), static_cast<Uint8>(255 - i * 12),
                               static_cast<Uint8>((i * 37) % 256), 255);
        const SDL_Rect stripe{i * 10, 0, 10, 200};
        SDL_RenderFillRect(r, &stripe);
    }
}

/// How far the pixel farthest from `centre` moves between two angles.
double Drift(double a, double b, SDL_FPoint centre) {
    double reach = 0.0;
    for (const float x : {0.0f, static_cast<float>(kWidth)})
        for (const float y : {0.0f, static_cast<float>(kHeight)})
            reach = std::max(reach, static_cast<double>(std::hypot(x - centre.x, y - centre.y)));
    return std::abs(a - b) * 3.14159265358979 / 180.0 * reach;
}

/// Asked for kTurnAsks times, as that many frames drawing the part at that angle would: the
/// asks before leave the turn to SDL, the last makes the copy.
TextureCache::Turned Often(TextureCache& cache, SDL_Texture* picture, SDL_Texture* scaled,
                           double angle, SDL_FPoint centre, int flip = SDL_FLIP_NONE) {
    for (std::size_t i = 1; i < TextureCache::kTurnAsks; ++i)
        cache.TurnedCopy(picture, scaled, angle, centre, flip);
    return cache.TurnedCopy(picture, scaled, angle, centre, flip);
}

class TurnedCopyTest : public RenderTest {
protected:
    void SetUp() override {
        assets.AddSolid("quarters", 4, 4, kRed);  // opaque
        assets.AddSprite("patch", kWidth, kHeight, PatchPixel, 10.0f, {0.25f, 0.5f});
        // Too large to keep a copy at every size: one scaled copy per mirroring.
        assets.AddSprite(
            "bigpatch", 100, 60, [](int x, int y) { return PatchPixel(x / 3, y / 3); }, 10.0f);
        Open(200, 200);
    }
    TextureCache& Cache() { return renderer->Textures(); }
    SDL_Texture* Patch() { return Cache().File("sprites/patch.png")->texture; }
};

TEST_F(TurnedCopyTest, CopiedAsItIsAtItsBoxItGivesThePixelsOfSdlsTurnedCopy) {
    SDL_Renderer* r = renderer->Sdl();
    // SDL turns a smoothly scaled picture with interpolation and another by picking pixels.
    TextureCache nearestCache(r, assets.Dir(), log);
    nearestCache.SetSmoothScaling(false);
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "nearest");
        TextureCache& cache = smooth ? Cache() : nearestCache;
        SDL_Texture* patch = cache.File("sprites/patch.png")->texture;
        SDL_ScaleMode mode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(patch, &mode);
        ASSERT_EQ(mode, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        const struct {
            double angle;
            SDL_FPoint centre;
            int flip;
            SDL_Color tint;
            SDL_FPoint at;  // the unturned box's top-left
            bool clipped;   // drawn inside a box that cuts it (a redraw of a changed part)
        } cases[] = {
            {30.0, {20, 12}, SDL_FLIP_NONE, {255, 255, 255, 255}, {80, 90}, false},
            {-47.3, {0, 0}, SDL_FLIP_NONE, {255, 255, 255, 255}, {100, 100}, false},
            {12.5, {10, 12}, SDL_FLIP_HORIZONTAL, {200, 120, 60, 255}, {50, 40}, false},
            {200.0, {20, 24}, SDL_FLIP_VERTICAL, {255, 255, 255, 128}, {90, 120}, true},
            {90.0,
             {20, 12},
             SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL,
             {255, 255, 255, 255},
             {60, 60},
             false},
            {180.0, {5, 3}, SDL_FLIP_NONE, {90, 255, 255, 200}, {60, 60}, true},
            {-270.0, {20, 12}, SDL_FLIP_NONE, {255, 255, 255, 255}, {60, 60}, false},
            {359.8, {20, 12}, SDL_FLIP_NONE, {255, 255, 255, 255}, {60, 60}, false},
            {0.7, {60, -10}, SDL_FLIP_NONE, {255, 255, 255, 255}, {30, 90}, false},     // centre
                                                                                        // outside
            {-400.2, {20, 12}, SDL_FLIP_NONE, {255, 255, 255, 255}, {-15, -8}, false},  // off the
                                                                                        // edge
            {75.0, {39, 23}, SDL_FLIP_NONE, {255, 255, 255, 255}, {150, 170}, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE("angle " + std::to_string(c.angle) + " flip " + std::to_string(c.flip));
            const TextureCache::Turned turned =
                Often(cache, patch, patch, c.angle, c.centre, c.flip);
            ASSERT_TRUE(turned.texture);
            // A box about the turn's centre, which the turned picture covers in part.
            const SDL_Rect clip{static_cast<int>(c.at.x + c.centre.x) - 20,
                                static_cast<int>(c.at.y + c.centre.y) - 15, 30, 25};
            EXPECT_LE(Drift(turned.angle, c.angle, c.centre), TextureCache::kTurnError + 1e-9);
            if (std::fmod(c.angle, 90.0) == 0.0) {
                EXPECT_EQ(turned.angle, c.angle) << "quarter turns";
            }

            Backdrop(r);
            const UniqueSurface backdrop = renderer->Capture();
            SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
            SDL_SetTextureColorMod(patch, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(patch, c.tint.a);
            const SDL_FRect box{c.at.x, c.at.y, kWidth, kHeight};
            ASSERT_EQ(SDL_RenderCopyExF(r, patch, nullptr, &box, turned.angle, &c.centre,
                                        static_cast<SDL_RendererFlip>(c.flip)),
                      0);
            SDL_RenderSetClipRect(r, nullptr);
            const UniqueSurface sdl = renderer->Capture();

            Backdrop(r);
            SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
            SDL_SetTextureColorMod(turned.texture, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetTextureAlphaMod(turned.texture, c.tint.a);
            const SDL_FRect at{c.at.x + static_cast<float>(turned.box.x),
                               c.at.y + static_cast<float>(turned.box.y),
                               static_cast<float>(turned.box.w), static_cast<float>(turned.box.h)};
            ASSERT_EQ(SDL_RenderCopyF(r, turned.texture, nullptr, &at), 0);
            SDL_RenderSetClipRect(r, nullptr);
            const UniqueSurface kept = renderer->Capture();

            ASSERT_TRUE(backdrop && sdl && kept);
            std::string where;
            EXPECT_GT(Differences(*backdrop, *sdl, where), 0) << "the copy shows";
            EXPECT_EQ(Differences(*sdl, *kept, where), 0) << "first at " << where;
        }
        SDL_SetTextureColorMod(patch, 255, 255, 255);
        SDL_SetTextureAlphaMod(patch, 255);
    }
}

TEST_F(TurnedCopyTest, KeptWhileTheAngleHoldsAndDroppedOldestFirstBeyondTheBudget) {
    // Room for ten copies of the patch turned by 30 degrees (52 × 43 pixels with the margin).
    const std::size_t copy = 52 * 43 * 4;
    TextureCache cache(renderer->Sdl(), assets.Dir(), log, 512, TextureCache::kDefaultTextBytes,
                       10 * copy);
    SDL_Texture* patch = cache.File("sprites/patch.png")->texture;
    const SDL_FPoint centre{20, 12};

    // A part that keeps turning (a ball rolling on) is turned as drawn: no copy is made for an
    // angle that does not come back.
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(cache.TurnedCopy(patch, patch, 100.0 + 3 * i, centre).texture) << i;
    EXPECT_EQ(cache.TurnedEntries(), 0u);
    // A limb swinging to and fro: an angle that comes back often among the latest gets its
    // copy; the angles between, asked once each, get none.
    for (std::size_t i = 1; i < TextureCache::kTurnAsks; ++i) {
        EXPECT_FALSE(cache.TurnedCopy(patch, patch, 30.0, centre).texture) << i;
        EXPECT_FALSE(cache.TurnedCopy(patch, patch, 50.0 + 2.0 * i, centre).texture) << i;
    }
    const TextureCache::Turned first = cache.TurnedCopy(patch, patch, 30.0, centre);
    ASSERT_TRUE(first.texture) << "30 degrees came back often";
    EXPECT_EQ(cache.TurnedBytes(), static_cast<std::size_t>(first.box.w * first.box.h) * 4);
    // The same angle, or one that moves no pixel past the allowed error: the same copy.
    for (const double angle : {30.0, first.angle, 30.02, 29.99}) {
        const TextureCache::Turned again = cache.TurnedCopy(patch, patch, angle, centre);
        EXPECT_EQ(again.texture, first.texture) << angle;
        EXPECT_EQ(again.angle, first.angle) << angle;
    }
    for (const TextureCache::Turned& other :
         {Often(cache, patch, patch, 37.0, centre), Often(cache, patch, patch, 30.0, {0, 0}),
          Often(cache, patch, patch, 30.0, centre, SDL_FLIP_HORIZONTAL)}) {
        ASSERT_TRUE(other.texture);
        EXPECT_NE(other.texture, first.texture) << "another angle, centre or mirroring";
    }
    EXPECT_EQ(cache.TurnedEntries(), 4u);

    // One frame asks for more than the budget holds: the last frame's copies go, this frame's
    // all stay.
    cache.NewFrame();
    cache.TakeRetired();
    std::vector<SDL_Texture*> asked;
    for (int i = 0; i < 25; ++i)
        asked.push_back(Often(cache, patch, patch, 40.0 + 5 * i, centre).texture);
    EXPECT_GT(cache.TurnedBytes(), 10 * copy);
    EXPECT_EQ(cache.TurnedEntries(), 25u);
    std::vector<SDL_Texture*> retired = cache.TakeRetired();
    EXPECT_NE(std::find(retired.begin(), retired.end(), first.texture), retired.end());
    for (SDL_Texture* t : retired)
        EXPECT_EQ(std::find(asked.begin(), asked.end(), t), asked.end()) << "drawn this frame";
    // The next frame drops the oldest until the rest fits; the newest stay.
    cache.NewFrame();
    EXPECT_LE(cache.TurnedBytes(), 10 * copy);
    retired = cache.TakeRetired();
    EXPECT_NE(std::find(retired.begin(), retired.end(), asked.front()), retired.end());
    EXPECT_EQ(std::find(retired.begin(), retired.end(), asked.back()), retired.end());
    EXPECT_EQ(cache.TurnedCopy(patch, patch, 40.0 + 5 * 24, centre).texture, asked.back());
}

TEST_F(TurnedCopyTest, AZoomingWorldMakesNoTurnedCopyButUsesThoseKept) {
    SDL_Texture* patch = Patch();
    const SDL_FPoint centre{20, 12};
    Cache().BeginWorld(10.0f);
    const TextureCache::Turned kept = Often(Cache(), patch, patch, 30.0, centre);
    Cache().EndWorld();
    ASSERT_TRUE(kept.texture);

    Cache().NewFrame();
    Cache().BeginWorld(10.5f);
    ASSERT_TRUE(Cache().WorldZooming());
    EXPECT_EQ(Cache().TurnedCopy(patch, patch, 30.0, centre).texture, kept.texture);
    EXPECT_FALSE(Often(Cache(), patch, patch, 45.0, centre).texture)
        << "an angle that comes back while the world zooms";
    Cache().EndWorld();
    EXPECT_EQ(Cache().TurnedEntries(), 1u);
    // Not remembered either: once the world holds still, the angle counts as new.
    Cache().NewFrame();
    Cache().BeginWorld(10.5f);
    for (std::size_t i = 1; i < TextureCache::kTurnAsks; ++i)
        EXPECT_FALSE(Cache().TurnedCopy(patch, patch, 45.0, centre).texture) << i;
    EXPECT_TRUE(Cache().TurnedCopy(patch, patch, 45.0, centre).texture);
    Cache().EndWorld();
}

TEST_F(TurnedCopyTest, NoneWhereItCannotStandForSdlsTurn) {
    TextureCache small(renderer->Sdl(), assets.Dir(), log, 512, TextureCache::kDefaultTextBytes,
                       4 * 40 * 40 * 4);
    SDL_Texture* patch = Patch();
    SDL_Texture* opaque = Cache().File("sprites/quarters.png")->texture;
    TextureCache::TextRequest request;
    request.text = "turn";
    SDL_Texture* text = Cache().Text(request)->texture;
    SDL_Texture* other = Cache().File("sprites/patch.png", Color{1.0f, 0.0f, 0.0f, 1.0f})->texture;
    const struct {
        const char* why;
        TextureCache* cache;
        SDL_Texture* picture;
        SDL_Texture* scaled;
    } cases[] = {
        {"an opaque picture is drawn without blending", &Cache(), opaque, opaque},
        {"a texture the cache did not load", &Cache(), text, text},
        {"not a copy of that picture", &Cache(), patch, other},
        {"larger than a quarter of the budget", &small, small.File("sprites/patch.png")->texture,
         small.File("sprites/patch.png")->texture},
        {"no picture", &Cache(), nullptr, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Often(*c.cache, c.picture, c.scaled, 30.0, {20, 12}).texture) << c.why;
    EXPECT_FALSE(Often(small, patch, patch, 30.0, {20, 12}).texture) << "another cache's picture";
    EXPECT_TRUE(Often(Cache(), patch, patch, 30.0, {20, 12}).texture) << "its own cache's";
}

TEST_F(TurnedCopyTest, GoesWithTheScaledCopyItWasMadeFrom) {
    SDL_Texture* patch = Cache().File("sprites/bigpatch.png")->texture;
    const SDL_FPoint centre{60, 36};
    Cache().Scaled(patch, 120, 72, false, false);
    SDL_Texture* big = Cache().Scaled(patch, 120, 72, false, false);
    ASSERT_TRUE(big);
    const TextureCache::Turned before = Often(Cache(), patch, big, 30.0, centre);
    ASSERT_TRUE(before.texture);
    Cache().TakeRetired();

    // Made again at another size in a later frame: the turned copy goes with it.
    Cache().NewFrame();
    Cache().Scaled(patch, 90, 54, false, false);
    SDL_Texture* smaller = Cache().Scaled(patch, 90, 54, false, false);
    ASSERT_TRUE(smaller);
    std::vector<SDL_Texture*> retired = Cache().TakeRetired();
    EXPECT_NE(std::find(retired.begin(), retired.end(), big), retired.end());
    EXPECT_NE(std::find(retired.begin(), retired.end(), before.texture), retired.end());
    EXPECT_EQ(Cache().TurnedEntries(), 0u);
    // The new copy may have the old one's address: what it answers is of the new size.
    const TextureCache::Turned after = Often(Cache(), patch, smaller, 30.0, centre);
    ASSERT_TRUE(after.texture);
    EXPECT_LT(after.box.w, before.box.w);
    if (smaller != big) {
        EXPECT_FALSE(Often(Cache(), patch, big, 30.0, centre).texture);
    }

    // Another size asked in the frame that drew this one keeps it (and its turned copy).
    Cache().Scaled(patch, 120, 72, false, false);
    EXPECT_EQ(Cache().Scaled(patch, 120, 72, false, false), nullptr);
    EXPECT_TRUE(Cache().TakeRetired().empty());
    EXPECT_EQ(Cache().TurnedEntries(), 1u);
    // The next frame makes the new size; the turned copy goes at once.
    Cache().NewFrame();
    ASSERT_TRUE(Cache().Scaled(patch, 120, 72, false, false));
    retired = Cache().TakeRetired();
    EXPECT_NE(std::find(retired.begin(), retired.end(), smaller), retired.end());
    EXPECT_NE(std::find(retired.begin(), retired.end(), after.texture), retired.end());
    EXPECT_EQ(Cache().TurnedEntries(), 0u);
}

// A digest of the last drawn frame (FNV-1a).
std::uint64_t Digest(const SDL_Surface& frame) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < frame.h; ++y)
        for (int i = 0; i < frame.w * 4; ++i)
            h = (h ^ static_cast<const Uint8*>(frame.pixels)[y * frame.pitch + i]) *
                1099511628211ull;
    return h;
}

TEST_F(TurnedCopyTest, ATurningSpriteRedrawnWhereItChangedShowsWhatAWholeRedrawShows) {
    // Turns by less than the kept copy's step, by more, stands, and moves.
    const struct {
        float angle;
        float x;
    } frames[] = {{0.0f, 0.0f},   {30.0f, 0.0f},   {30.0f, 0.0f},  {30.0f, 0.0f},
                  {30.0f, 0.0f},  {30.0f, 0.0f},   {30.01f, 0.0f}, {30.03f, 0.0f},
                  {31.0f, 0.0f},  {31.0f, 0.3f},   {-20.0f, 1.0f}, {-20.0f, 1.0f},
                  {95.0f, -3.0f}, {95.05f, -3.0f}, {180.0f, 2.0f}, {180.0f, 2.0f}};
    std::vector<std::uint64_t> digests[2];
    std::size_t kept = 0;
    for (const bool changedOnly : {false, true}) {
        Open(200, 200, changedOnly);
        Object* turning = nullptr;
        Load([&](Scene& s) {
            AddCamera(s, 10.0f, {0.2f, 0.5f, 0.2f, 1.0f});
            auto& backdrop = s.CreateObject("backdrop");
            backdrop.SetLocalScale({6.0f, 6.0f, 1.0f});
            backdrop.AddComponent<SpriteRenderer>("patch", -1);
            turning = &s.CreateObject("turning");
            turning->AddComponent<SpriteRenderer>("patch");
        });
        for (const auto& f : frames) {
            turning->SetLocalRotation(f.angle);
            turning->SetPosition({f.x, 1.0f, 0.0f});
            Frame();
            digests[changedOnly ? 1 : 0].push_back(Digest(*frame));
        }
        kept = Cache().TurnedEntries();
    }
    EXPECT_GT(kept, 0u) << "the turned sprite was drawn through kept copies";
    for (std::size_t i = 0; i < std::size(frames); ++i)
        EXPECT_EQ(digests[0][i], digests[1][i]) << "frame " << i;
}

}  // namespace
}  // namespace kl::test
