/*
 * Sets a canvas rect's size once, on creation, from the renderer's screen size; without a
 * RectTransform or renderer it changes nothing.
 */
#include "presentation/CanvasSizeFix.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/RectTransform.h"

kl::Vec2 CanvasSizeFix::SizeFor(kl::Vec2 screen) {
    // Avoids dividing by a zero height.
    if (screen.y <= 0.0f) return {0.0f, 900.0f};
    // A 1920 × 1080 screen gives 1600 × 900.
    return {900.0f * screen.x / screen.y, 900.0f};
}

void CanvasSizeFix::OnCreated() {
    auto* rt = GetObject().GetComponent<kl::RectTransform>();
    const kl::Renderer* r = Ctx().renderer();
    if (!rt || !r) return;
    // Equal anchors make sizeDelta the full size instead of an addition to the parent's span.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->sizeDelta = SizeFor(r->ScreenSize());
}
