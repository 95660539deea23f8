/*
 * Records two frames as draw lists and checks which screen rectangles FrameDamage wants drawn
 * again to turn the last frame into the new one. The lists are compared without being drawn; the
 * renderer is there to make the textures they point to. Find takes the last list first, and gives
 * boxes, an empty set when nothing changed, or no value when the whole screen must be redrawn.
 * Join is tested by itself, adding rectangles to such a set.
 */
#include "platform/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/SdlHandles.h"

namespace {

using kl::DrawList;
using kl::FrameDamage;

// Real textures (DrawList asks SDL their size) on a small software surface.
class FrameDamageTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests use Tex without checking
    // for null.
    void SetUp() override {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface);
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer);
        // The first is a backdrop the size of the screen, the others 10×10.
        for (auto& t : textures) {
            const bool backdrop = &t == &textures[0];
            t.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STATIC, backdrop ? 200 : 10,
                                      backdrop ? 100 : 10));
            ASSERT_TRUE(t);
        }
    }
    SDL_Texture* Tex(int i) const { return textures[static_cast<std::size_t>(i)].get(); }

    // Members are destroyed from the bottom up: the textures go before the renderer that made
    // them, and the renderer before the surface it draws into. Another order would leave SDL
    // handles pointing at freed objects.
    kl::UniqueSurface surface;
    kl::UniqueSdlRenderer renderer;
    kl::UniqueTexture textures[3];
};

// The scene both frames share: a backdrop, a 10×10 copy at (20, 20) and a fill.
void Base(DrawList& l, SDL_Texture* backdrop, SDL_Texture* sprite) {
    l.Reset({200, 100});
    l.Copy(backdrop, nullptr, {0.0f, 0.0f, 200.0f, 100.0f}, {255, 255, 255, 255});
    l.Copy(sprite, nullptr, {20.0f, 20.0f, 10.0f, 10.0f}, {255, 255, 255, 255});
    l.Fill({150.0f, 60.0f, 20.0f, 20.0f}, {0, 0, 0, 128});
}

bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Stricter than being covered by the set: a rectangle split between two boxes is not held, even if
// together they cover it.
bool HeldByOne(const std::vector<SDL_Rect>& boxes, const SDL_Rect& r) {
    for (const SDL_Rect& b : boxes)
        if (Holds(b, r)) return true;
    return false;
}

struct Change {
    std::string name;
    std::function<void(DrawList&, SDL_Texture* const*)> now;  // after Base
    std::vector<SDL_Rect> mustCover;                          // each held by one box
    // Set when Find must give no value. While it is false, an empty mustCover means that the boxes
    // must exist and be empty.
    bool whole = false;
};

TEST_F(FrameDamageTest, FindsWhatChanged) {
    const std::vector<Change> cases = {
        {"nothing", [](DrawList&, SDL_Texture* const*) {}, {}, false},
        {"a copy moved",
         [](DrawList& l, SDL_Texture* const* t) {
             // Starts the list over, since Base has already filled it; otherwise the scene would
             // be recorded twice.
             l.Reset({200, 100});
             l.Copy(t[0], nullptr, {0.0f, 0.0f, 200.0f, 100.0f}, {255, 255, 255, 255});
             l.Copy(t[1], nullptr, {40.0f, 20.0f, 10.0f, 10.0f}, {255, 255, 255, 255});
             l.Fill({150.0f, 60.0f, 20.0f, 20.0f}, {0, 0, 0, 128});
         },
         {{20, 20, 10, 10}, {40, 20, 10, 10}},
         false},
        {"a copy faded",
         [](DrawList& l, SDL_Texture* const* t) {
             l.Reset({200, 100});
             l.Copy(t[0], nullptr, {0.0f, 0.0f, 200.0f, 100.0f}, {255, 255, 255, 255});
             l.Copy(t[1], nullptr, {20.0f, 20.0f, 10.0f, 10.0f}, {255, 255, 255, 100});
             l.Fill({150.0f, 60.0f, 20.0f, 20.0f}, {0, 0, 0, 128});
         },
         {{20, 20, 10, 10}},
         false},
        {"a drawing more at the end",
         [](DrawList& l, SDL_Texture* const* t) {
             l.Copy(t[2], nullptr, {100.0f, 5.0f, 10.0f, 10.0f}, {255, 255, 255, 255});
         },
         {{100, 5, 10, 10}},
         false},
        {"a turned copy covers its turned corners",
         [](DrawList& l, SDL_Texture* const* t) {
             // The pivot (10, 2) lies at (110, 42) on screen. A quarter turn about it swaps 20×4
             // for 4×20, spanning x 108 to 112 and y 32 to 52.
             l.Copy(t[2], nullptr, {100.0f, 40.0f, 20.0f, 4.0f}, {255, 255, 255, 255}, 90.0,
                    {10.0f, 2.0f});
         },
         {{108, 32, 4, 20}},
         false},
        {"the backdrop faded",
         [](DrawList& l, SDL_Texture* const* t) {
             l.Reset({200, 100});
             l.Copy(t[0], nullptr, {0.0f, 0.0f, 200.0f, 100.0f}, {255, 255, 255, 200});
             l.Copy(t[1], nullptr, {20.0f, 20.0f, 10.0f, 10.0f}, {255, 255, 255, 255});
             l.Fill({150.0f, 60.0f, 20.0f, 20.0f}, {0, 0, 0, 128});
         },
         {},
         true},
        {"the screen changed size",
         [](DrawList& l, SDL_Texture* const* t) {
             l.Reset({100, 100});
             l.Copy(t[0], nullptr, {0.0f, 0.0f, 100.0f, 100.0f}, {255, 255, 255, 255});
         },
         {},
         true},
    };
    SDL_Texture* const t[3] = {Tex(0), Tex(1), Tex(2)};
    for (const Change& c : cases) {
        DrawList last;
        Base(last, t[0], t[1]);
        DrawList now;
        Base(now, t[0], t[1]);
        c.now(now, t);
        const auto boxes = FrameDamage::Find(last, now);
        if (c.whole) {
            EXPECT_FALSE(boxes) << c.name;
            continue;
        }
        ASSERT_TRUE(boxes) << c.name;
        if (c.mustCover.empty()) {
            EXPECT_TRUE(boxes->empty()) << c.name;
        }
        long long area = 0;
        for (const SDL_Rect& b : *boxes)
            area += static_cast<long long>(b.w) * b.h;
        // The limit is 5000 of 20000 pixels. The moved copy needs 200 for its old and new places,
        // or 300 if they are joined into one 30×10 box, so either answer passes.
        EXPECT_LT(area, 200 * 100 / 4) << c.name << ": a small change redraws a small part";
        for (const SDL_Rect& r : c.mustCover)
            EXPECT_TRUE(HeldByOne(*boxes, r)) << c.name << ": " << r.x << "," << r.y;
    }
}

TEST_F(FrameDamageTest, ATextureMadeAgainAtTheSameAddressCountsAsChanged) {
    DrawList last;
    Base(last, Tex(0), Tex(1));
    DrawList now;
    Base(now, Tex(0), Tex(1));
    // The two lists are identical, so comparing them alone would find nothing. The third argument
    // names textures whose contents are new although their pointers are the same.
    const auto boxes = FrameDamage::Find(last, now, {Tex(1)});
    ASSERT_TRUE(boxes);
    ASSERT_FALSE(boxes->empty());
    EXPECT_TRUE(HeldByOne(*boxes, {20, 20, 10, 10}));
}

TEST_F(FrameDamageTest, AScaledCopyThatAChangeCutsIsRedrawnWhole) {
    // A 10×10 picture stretched over 80×40 is sampled anew when clipped: a box that cut it
    // would leave a seam.
    const auto scene = [&](DrawList& l, float dotX) {
        l.Reset({200, 100});
        l.Clear({0, 0, 0, 255});
        l.Copy(Tex(2), nullptr, {50.0f, 30.0f, 80.0f, 40.0f}, {255, 255, 255, 255});
        l.Copy(Tex(1), nullptr, {dotX, 25.0f, 10.0f, 10.0f}, {255, 255, 255, 255});
    };
    DrawList last;
    scene(last, 45.0f);
    DrawList now;
    scene(now, 47.0f);
    // Op 0 is the Clear, op 1 the stretched copy and op 2 the dot at its own size. Over both
    // frames the dot spans x 45 to 57 and y 25 to 35, so it cuts the corner of the unchanged
    // stretched copy at (50, 30).
    ASSERT_FALSE(now.Ops()[1].exact);
    EXPECT_TRUE(now.Ops()[2].exact);
    const auto boxes = FrameDamage::Find(last, now);
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(HeldByOne(*boxes, {50, 30, 80, 40}));
}

TEST(FrameDamageJoin, KeepsBoxesApartAndFewAndCoversEveryOne) {
    std::vector<SDL_Rect> boxes;
    std::vector<SDL_Rect> added;
    for (int i = 0; i < 12; ++i) {
        // The squares start 18 pixels apart in x, so an overlap found below can come only from
        // joining.
        const SDL_Rect r{i * 30, (i % 3) * 20, 12, 12};
        added.push_back(r);
        FrameDamage::Join(boxes, r);
    }
    FrameDamage::Join(boxes, {0, 0, 0, 5});  // empty: ignored
    EXPECT_LE(boxes.size(), FrameDamage::kMaxBoxes);
    for (const SDL_Rect& r : added)
        EXPECT_TRUE(HeldByOne(boxes, r));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(SDL_HasIntersection(&boxes[i], &boxes[j]));
}

}  // namespace
