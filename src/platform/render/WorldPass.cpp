/*
 * Draws a scene's sprites, trails, particles and texts in one back-to-front pass. `Draw` gathers
 * the four types into one list, sorts it by sort order across types, and hands each item to the
 * function for its kind. That function gets a picture from the texture cache, turns world
 * coordinates into a screen placement through the camera, and lets the painter draw it; an item
 * without a picture is skipped. The cache is told the world's scale before the first lookup and
 * released from it after the last draw.
 */
#include "platform/render/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpritePlacement.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TrailRenderer.h"
#include "platform/widgets/TextMesh.h"

namespace kl {
namespace {

// A long streak spaces its stamps out so a teleport that was not cleared cannot flood a frame.
constexpr float kMaxTrailStamps = 512.0f;

// Tells `Draw` which type to cast `Item::component` back to, so it must match the type `Collect`
// was called with.
enum class Kind { Sprite, Trail, Particles, Text };

struct Item {
    int sortOrder;
    std::uint32_t added;  // components are numbered as they are added: ties keep that order
    Kind kind;
    Component* component;
};

/// The scene's active drawers of type T: the scene keeps each type's list, where a dynamic_cast
/// of every component (the screens' too) cost more than drawing the sprites.
template <class T>
void Collect(const Scene& scene, Kind kind, std::vector<Item>& items) {
    // Appends without clearing, so the calls for the four types build up one list.
    for (T* c : scene.FindComponents<T>(false))
        items.push_back({c->sortOrder, c->Handle().generation, kind, c});
}

Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void DrawSprite(const SpriteRenderer& s, const Camera& cam, const Painter& painter,
                TextureCache& textures) {
    if (!s.visible || s.sprite.empty()) return;
    const TextureCache::SpriteView* view = textures.Sprite(s.sprite);
    if (!view) return;
    const Object& o = s.GetObject();
    const Vec3 scale = o.LossyScale();
    const SpritePlacement place =
        SpritePlacement::Make(XY(o.Position()), view->frame.WorldSize(), view->frame.pivot,
                              o.Rotation(), {scale.x, scale.y}, cam, painter.Screen());
    painter.Draw(view->picture->texture, nullptr, place, s.color);
}

// The stamp is a square of `width` world units centred on `at`, whatever the picture's
// proportions.
void Stamp(const TextureCache::View& pic, Vec2 at, float width, Color tint, const Camera& cam,
           const Painter& painter) {
    const SpritePlacement place = SpritePlacement::Make(at, {width, width}, {0.5f, 0.5f}, 0.0f,
                                                        {1.0f, 1.0f}, cam, painter.Screen());
    painter.Draw(pic.texture, nullptr, place, tint);
}

void DrawTrail(const TrailRenderer& t, const Camera& cam, const Painter& painter,
               TextureCache& textures) {
    const auto& points = t.Points();
    if (points.empty() || t.lifetime <= 0.0f) return;
    const TextureCache::View* pic = textures.Picture(t.sprite);
    if (!pic) return;
    const double now = t.Ctx().time().time;
    // The head (newest point) is startWidth and opaque; the tail fades to endWidth as it ages.
    auto stamp = [&](Vec2 at, double time) {
        // With lifetime 0.25, widths 4 and 0.5 and alpha 0.6, a point 0.125 seconds old has age
        // 0.5, so it is drawn 2.25 wide at alpha 0.3.
        const float age = std::clamp(static_cast<float>((now - time) / t.lifetime), 0.0f, 1.0f);
        Color tint = t.color;
        tint.a *= 1.0f - age;
        Stamp(*pic, at, Lerp(t.startWidth, t.endWidth, age), tint, cam, painter);
    };
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += (XY(points[i].position) - XY(points[i - 1].position)).Length();
    // The 0.05 floor keeps the step above zero when a width is 0; otherwise the loop below would
    // never advance. Widths 4 and 0.5 give 0.125, but a streak 128 units long gives 128 / 512 =
    // 0.25, which wins.
    const float spacing =
        std::max({0.25f * std::min(t.startWidth, t.endWidth), 0.05f, length / kMaxTrailStamps});
    // Oldest first, so the head is drawn over the fading tail.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& a = points[i];
        const auto& b = points[i + 1];
        const Vec2 d = XY(b.position) - XY(a.position);
        const float segment = d.Length();
        // Stamps the segment's start but not its end, which the next segment or the final stamp
        // covers. A segment of no length on screen skips the loop, so `s / segment` never divides
        // by zero.
        for (float s = 0.0f; s < segment; s += spacing) {
            const float f = s / segment;
            stamp(XY(a.position) + d * f, a.time + (b.time - a.time) * f);
        }
    }
    // The newest point starts no segment, so it is stamped here; for a single point this is the
    // whole trail.
    stamp(XY(points.back().position), points.back().time);
}

void DrawParticles(const ParticleSystem& ps, const Camera& cam, const Painter& painter,
                   TextureCache& textures) {
    if (ps.Particles().empty()) return;
    const TextureCache::View* pic = textures.Picture(ps.sprite);
    if (!pic || pic->height <= 0) return;
    const float aspect = static_cast<float>(pic->width) / static_cast<float>(pic->height);
    for (const auto& p : ps.Particles()) {
        const float t = ps.lifetime > 0.0f ? std::clamp(p.age / ps.lifetime, 0.0f, 1.0f) : 1.0f;
        // The size is the particle's height and the width follows the picture: a 64 × 32 picture
        // at size 3 is 6 wide.
        const float size = Lerp(ps.startSize, ps.endSize, t);
        Color tint = p.color;
        tint.a *= 1.0f - t;
        const SpritePlacement place =
            SpritePlacement::Make(p.position, {size * aspect, size}, {0.5f, 0.5f}, p.rotation,
                                  {1.0f, 1.0f}, cam, painter.Screen());
        painter.Draw(pic->texture, nullptr, place, tint);
    }
}

void DrawTextMesh(const TextMesh& tm, const Camera& cam, const Painter& painter,
                  TextureCache& textures) {
    const Object& o = tm.GetObject();
    const Vec3 scale = o.LossyScale();
    // The string is rendered at its final pixel size instead of being scaled: size 0.5, scale 2
    // and 40 pixels per unit ask for 40 pixels. A mirrored object's negative scale still gives a
    // positive size.
    const float pixels = tm.size * std::abs(scale.y) * cam.PixelsPerUnit(painter.Screen());
    const int pixelSize = static_cast<int>(std::lround(pixels));
    if (tm.text.empty() || pixelSize <= 0) return;
    const int align = static_cast<int>(AnchorFractions(tm.anchor).x * 2.0f + 0.5f);
    TextureCache::TextRequest r;
    r.font = tm.font;
    r.pixelSize = pixelSize;
    // Alpha stays out of the request and goes to the painter below, so a fading text reuses one
    // rendered string.
    r.color = {Painter::ToByte(tm.color.r), Painter::ToByte(tm.color.g),
               Painter::ToByte(tm.color.b), 255};
    r.text = tm.text;
    r.align = align;  // TTF_WRAPPED_ALIGN_LEFT, CENTER, RIGHT are 0, 1, 2
    const TextureCache::View* view = textures.Text(r);
    if (!view) return;
    // Filled in by hand because the rendered string is already measured in screen pixels, so only
    // its position goes through the camera.
    SpritePlacement place;
    place.pivotPoint = cam.WorldToScreen(XY(o.Position()), painter.Screen());
    place.size = {static_cast<float>(view->width), static_cast<float>(view->height)};
    place.pivotFraction = AnchorFractions(tm.anchor);
    place.angle = o.Rotation();
    painter.Draw(view->texture, nullptr, place, {1.0f, 1.0f, 1.0f, tm.color.a});
}

}  // namespace

void WorldPass::Draw(const Scene& scene, const Camera& camera, const Painter& painter,
                     TextureCache& textures) {
    textures.BeginWorld(camera.PixelsPerUnit(painter.Screen()));
    // The screens drawn after the world are at a steady size.
    struct EndWorld {
        // A destructor makes the call, so the world's scaling state ends however `Draw` is left.
        TextureCache& textures;
        ~EndWorld() { textures.EndWorld(); }
    } const end{textures};
    std::vector<Item> items;
    Collect<SpriteRenderer>(scene, Kind::Sprite, items);
    Collect<TrailRenderer>(scene, Kind::Trail, items);
    Collect<ParticleSystem>(scene, Kind::Particles, items);
    Collect<TextMesh>(scene, Kind::Text, items);
    // Lower orders come first and are painted over by higher ones. `std::sort` does not keep equal
    // items in place, so ties need `added` to stop overlapping drawers from swapping.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.added < b.added;
    });
    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::Sprite:
                DrawSprite(static_cast<const SpriteRenderer&>(*item.component), camera, painter,
                           textures);
                break;
            case Kind::Trail:
                DrawTrail(static_cast<const TrailRenderer&>(*item.component), camera, painter,
                          textures);
                break;
            case Kind::Particles:
                DrawParticles(static_cast<const ParticleSystem&>(*item.component), camera, painter,
                              textures);
                break;
            case Kind::Text:
                DrawTextMesh(static_cast<const TextMesh&>(*item.component), camera, painter,
                             textures);
                break;
        }
    }
}

}  // namespace kl
