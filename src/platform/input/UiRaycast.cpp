/*
 * Finds what lies under a screen point, and where an object lies on screen. Widgets come from
 * CanvasWalker and are walked from last drawn to first; world sprites are placed through the main
 * camera by PlaceSprite and ordered by SpritesAt. Queries try widgets before sprites, which keeps
 * canvases on top of the world. Everything is computed anew on each call, so the cost grows with
 * the number of widgets and sprites in the scene.
 */
#include "platform/input/UiRaycast.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpritePlacement.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/CanvasWalker.h"
#include "platform/widgets/RectTransform.h"

namespace kl {
namespace {

// A missing renderer gives a zero size, which ScreenRect treats as having no answer.
Vec2 ScreenOf(const Scene& scene) {
    const Renderer* r = scene.Ctx().renderer();
    return r ? r->ScreenSize() : Vec2{};
}

// Gives nothing for a sprite that is switched off, unnamed or unknown to the renderer. Hit tests
// and ScreenRect share this placement, so they agree on where a sprite is.
std::optional<SpritePlacement> PlaceSprite(const SpriteRenderer& s, Renderer& renderer,
                                           const Camera& camera, Vec2 screen) {
    if (!s.visible || s.sprite.empty()) return std::nullopt;
    const std::optional<SpriteFrame> frame = renderer.FindSprite(s.sprite);
    if (!frame) return std::nullopt;
    const Object& o = s.GetObject();
    const Vec3 p = o.Position();
    const Vec3 scale = o.LossyScale();
    return SpritePlacement::Make({p.x, p.y}, frame->WorldSize(), frame->pivot, o.Rotation(),
                                 {scale.x, scale.y}, camera, screen);
}

/// Shown sprites containing `point`, topmost first.
std::vector<SpriteRenderer*> SpritesAt(Scene& scene, Vec2 point, Vec2 screen) {
    std::vector<SpriteRenderer*> hits;
    Renderer* renderer = scene.Ctx().renderer();
    const Camera* camera = Camera::Main(scene);
    if (!renderer || !camera) return hits;
    for (SpriteRenderer* s : scene.FindComponents<SpriteRenderer>(false)) {
        const auto place = PlaceSprite(*s, *renderer, *camera, screen);
        if (place && place->Contains(point)) hits.push_back(s);
    }
    // Drawn in ascending sort order with ties in scene order; topmost is the reverse.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->sortOrder < b->sortOrder;
                     });
    // For A, B and C in scene order with sort orders 0, 1 and 1, the stable sort keeps A, B, C and
    // the reverse gives C, B, A. An unstable sort could swap B and C and pick the wrong one as
    // topmost.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace

std::optional<Rect> ScreenRect(const Object& object) {
    const Vec2 screen = ScreenOf(object.GetScene());
    if (screen.x <= 0.0f || screen.y <= 0.0f) return std::nullopt;
    // A node without layout has no usable widget rect, so the object falls through to the sprite
    // test.
    if (const auto node = CanvasWalker::Locate(object, screen); node && node->layout)
        return node->screenRect;
    const auto* sprite = object.GetComponent<SpriteRenderer>();
    Renderer* renderer = object.GetScene().Ctx().renderer();
    const Camera* camera = Camera::Main(object.GetScene());
    if (!sprite || !renderer || !camera) return std::nullopt;
    const auto place = PlaceSprite(*sprite, *renderer, *camera, screen);
    if (!place) return std::nullopt;
    return place->Bounds();
}

Object* TopmostAt(Scene& scene, Vec2 point) {
    const Vec2 screen = ScreenOf(scene);
    const std::vector<WidgetNode> nodes = CanvasWalker::Collect(scene, screen);
    // The first match from the back is the topmost widget, and it hides any sprite below it.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->screenRect.Contains(point) && it->TakesPointer()) return it->object;
    const auto sprites = SpritesAt(scene, point, screen);
    return sprites.empty() ? nullptr : &sprites.front()->GetObject();
}

std::vector<Object*> UiRaycastAll(Scene& scene, Vec2 point, std::string_view layer) {
    std::vector<Object*> hits;
    const Vec2 screen = ScreenOf(scene);
    const std::vector<WidgetNode> nodes = CanvasWalker::Collect(scene, screen);
    // This tests layout, blocksRaycasts and the layer instead of TakesPointer, so the list can
    // differ from what TopmostAt would pick.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->layout && it->blocksRaycasts && it->object->Layer() == layer &&
            it->screenRect.Contains(point))
            hits.push_back(it->object);
    for (SpriteRenderer* s : SpritesAt(scene, point, screen)) {
        Object& o = s->GetObject();
        // An object with a RectTransform is judged by its widget rect alone, so a sprite on it
        // cannot bring it back in.
        if (o.Layer() != layer || o.GetComponent<RectTransform>()) continue;
        // An object with two sprites under the point is listed once, at the place of its upper
        // one.
        if (std::find(hits.begin(), hits.end(), &o) == hits.end()) hits.push_back(&o);
    }
    return hits;
}

}  // namespace kl
