#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec.h"

namespace kl {

class Object;
class Scene;

// Pointer hit tests against what the last frame drew. Screen points and rects are pixels with
// the origin at the bottom-left; the screen size and sprite sizes come from the scene's renderer
// (without one nothing is hit). Canvases lie over the world; within them later-drawn objects
// lie over earlier ones; among world sprites a higher sort order lies on top.
//
// A widget takes a pointer when it has an Image, RawImage or Text marked raycastTarget, or a
// Button, and no CanvasGroup above it turns blocksRaycasts off. Hidden objects take nothing.

/// The rect of a widget (a RectTransform under a canvas) or of a world sprite (the bounds of
/// its picture as the main camera shows it), whether shown or not; nullopt for anything else.
std::optional<Rect> ScreenRect(const Object& object);
/// The object a press at `point` lands on: the topmost widget that takes pointers, else the
/// topmost world sprite there; null when none.
Object* TopmostAt(Scene& scene, Vec2 point);
/// Every shown object on `layer` whose widget rect (or, for an object without a RectTransform,
/// its sprite) contains `point`, topmost first. Widgets under a CanvasGroup that does not block
/// raycasts are left out.
std::vector<Object*> UiRaycastAll(Scene& scene, Vec2 point, std::string_view layer);

}  // namespace kl
