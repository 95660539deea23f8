#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

class Canvas;
class Object;
class RectTransform;
class Scene;

/// One object of a canvas tree as drawing and pointer tests see it.
struct WidgetNode {
    Object* object = nullptr;
    /// Null for an object without a RectTransform: it takes its parent's rect.
    const RectTransform* layout = nullptr;
    Rect screenRect;  // pixels, origin bottom-left
    bool flipX = false;
    bool flipY = false;
    /// Screen pixels per layout unit of this object, vertically (font sizes scale by it).
    float pixelScale = 1.0f;
    /// How much the scales of the object and its parents stretch its rect, across and up (a
    /// turn about the vertical axis narrows it): positive, mirroring is `flipX`/`flipY`.
    Vec2 scale{1.0f, 1.0f};
    /// Product of the CanvasGroup alphas on the way down.
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    /// Inside a button that cannot be pressed (not interactable, or in a group that is not):
    /// that button's `disabledColor`, so its icon and label are dimmed with its face; white
    /// elsewhere.
    Color dimmed;

    /// Takes pointer presses: has a Button, or an Image, RawImage or Text marked raycastTarget,
    /// and no group above turns blocksRaycasts off.
    bool TakesPointer() const;
};

/// Walks canvas trees in the order they draw: canvases by sort order (ties in the order they
/// were added), each tree depth-first with parents before children and siblings in hierarchy
/// order. Later nodes are drawn over earlier ones.
class CanvasWalker {
public:
    /// Active canvases that are not inside another canvas, in drawing order.
    static std::vector<Canvas*> DrawOrder(const Scene& scene);
    /// Calls `visit` for every object of `canvas`'s tree that is active in the hierarchy.
    static void Walk(const Canvas& canvas, Vec2 screen,
                     const std::function<void(const WidgetNode&)>& visit);
    /// Every active node of every canvas, in drawing order.
    static std::vector<WidgetNode> Collect(const Scene& scene, Vec2 screen);
    /// The node of one object, active or not; nullopt when it is not inside a canvas.
    static std::optional<WidgetNode> Locate(const Object& object, Vec2 screen);
};

}  // namespace kl
