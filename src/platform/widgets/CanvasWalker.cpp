/*
 * Flattens canvas trees into one node per object, holding its pixel rect, scale, opacity and
 * pointer gating. RootFrame builds the state of an outermost canvas, and ChildFrame derives each
 * child's state from its parent's. Walk applies them depth-first, while Locate applies them along
 * a single parent chain, so both compute an object the same way. Nothing is kept between calls.
 */
#include "platform/widgets/CanvasWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace kl {
namespace {

// The space travels beside the node because children are laid out in layout units, while the node
// holds only the pixel result.
struct Frame {
    WidgetNode node;
    RectTransform::Space space;
};

// The search starts at the parent, so a canvas does not count as enclosing itself.
const Canvas* EnclosingCanvas(const Object& object) {
    for (const Object* o = object.Parent(); o; o = o->Parent())
        if (const auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

Frame RootFrame(Object& root, Vec2 screen) {
    Frame f;
    const Vec2 size = Canvas::Size(screen);
    f.space.rect = {0.0f, 0.0f, size.x, size.y};
    f.node.object = &root;
    f.node.screenRect = {0.0f, 0.0f, screen.x, screen.y};
    f.node.pixelScale = Canvas::Scale(screen);
    if (const auto* g = root.GetComponent<CanvasGroup>()) {
        f.node.alpha = g->alpha;
        f.node.blocksRaycasts = g->blocksRaycasts;
        f.node.interactable = g->interactable;
    }
    return f;
}

// Starts from a copy of the parent's node and space, so whatever the child doesn't override is
// inherited. Without a RectTransform the rect stays the parent's and the object's own scale is
// ignored.
Frame ChildFrame(const Frame& parent, Object& child, float canvasScale) {
    Frame f;
    f.node = parent.node;
    f.node.object = &child;
    f.node.layout = child.GetComponent<RectTransform>();
    f.space = parent.space;
    if (f.node.layout) {
        const Vec3 s = child.LocalScale();
        f.space = f.node.layout->Place(parent.space, {s.x, s.y});
        const Rect r = f.space.CanvasRect();
        // On a 1080-pixel-high screen canvasScale is 1080 / 900 = 1.2, so a width of 200 units
        // becomes 240 pixels.
        f.node.screenRect = {r.x * canvasScale, r.y * canvasScale, r.width * canvasScale,
                             r.height * canvasScale};
        f.node.flipX = f.space.scale.x < 0.0f;
        f.node.flipY = f.space.scale.y < 0.0f;
        f.node.pixelScale = canvasScale * std::abs(f.space.scale.y);
        f.node.scale = {std::abs(f.space.scale.x), std::abs(f.space.scale.y)};
    }
    // Groups can only restrict further: a flag turned off above stays off, and alpha 0.5 under 0.5
    // gives 0.25.
    if (const auto* g = child.GetComponent<CanvasGroup>()) {
        f.node.alpha *= g->alpha;
        f.node.blocksRaycasts = f.node.blocksRaycasts && g->blocksRaycasts;
        f.node.interactable = f.node.interactable && g->interactable;
    }
    // Has to follow the group merge, so that a group on the button's own object counts too.
    if (const auto* b = child.GetComponent<Button>();
        b && !(b->interactable && f.node.interactable))
        f.node.dimmed = b->disabledColor;
    return f;
}

void WalkChildren(const Frame& parent, float canvasScale,
                  const std::function<void(const WidgetNode&)>& visit) {
    for (Object* child : parent.node.object->Children()) {
        // Skipping a child drops its whole subtree, so checking each object's own flag is enough
        // on the way down.
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const Frame f = ChildFrame(parent, *child, canvasScale);
        visit(f.node);
        WalkChildren(f, canvasScale, visit);
    }
}

}  // namespace

// A Button counts whatever its graphics' raycastTarget says. `interactable` is not tested, so a
// disabled button still blocks what lies under it.
bool WidgetNode::TakesPointer() const {
    if (!blocksRaycasts) return false;
    if (object->GetComponent<Button>()) return true;
    if (const auto* i = object->GetComponent<Image>(); i && i->raycastTarget) return true;
    if (const auto* r = object->GetComponent<RawImage>(); r && r->raycastTarget) return true;
    if (const auto* t = object->GetComponent<Text>(); t && t->raycastTarget) return true;
    return false;
}

std::vector<Canvas*> CanvasWalker::DrawOrder(const Scene& scene) {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because walking the outer tree already visits them; listing
    // them would visit their nodes twice.
    for (Canvas* c : scene.FindComponents<Canvas>(false))
        if (!EnclosingCanvas(c->GetObject())) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

void CanvasWalker::Walk(const Canvas& canvas, Vec2 screen,
                        const std::function<void(const WidgetNode&)>& visit) {
    if (!canvas.IsActive() || screen.x <= 0.0f || screen.y <= 0.0f) return;
    const Frame root = RootFrame(canvas.GetObject(), screen);
    visit(root.node);
    WalkChildren(root, Canvas::Scale(screen), visit);
}

std::vector<WidgetNode> CanvasWalker::Collect(const Scene& scene, Vec2 screen) {
    std::vector<WidgetNode> nodes;
    for (const Canvas* c : DrawOrder(scene))
        Walk(*c, screen, [&](const WidgetNode& n) { nodes.push_back(n); });
    return nodes;
}

std::optional<WidgetNode> CanvasWalker::Locate(const Object& object, Vec2 screen) {
    std::vector<Object*> chain;  // from the object up to its outermost canvas
    Object* root = nullptr;
    // Scene objects are never const; the query only promises not to change this one.
    for (Object* o = const_cast<Object*>(&object); o; o = o->Parent()) {
        // Each canvas met on the way up replaces `root`, which therefore ends as the outermost
        // one.
        chain.push_back(o);
        if (o->GetComponent<Canvas>()) root = o;
    }
    if (!root || screen.y <= 0.0f) return std::nullopt;
    // Ancestors above the canvas take no part in layout, so they are cut off the end of the chain.
    while (chain.back() != root)
        chain.pop_back();
    Frame f = RootFrame(*root, screen);
    const float canvasScale = Canvas::Scale(screen);
    // The last entry is the root, already framed, so the descent starts one after it; for the
    // canvas itself the loop does nothing.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        f = ChildFrame(f, **it, canvasScale);
    return f.node;
}

}  // namespace kl
