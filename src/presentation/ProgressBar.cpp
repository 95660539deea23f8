/*
 * Draws a bar whose shown value, TempAmount, trails the requested Amount. Update closes part of
 * the gap each frame, and Draw scales the fill by the result.
 */
#include "presentation/ProgressBar.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

void ProgressBar::Start() {
    // Begins at the target, so the bar does not ease in from the field's default.
    TempAmount = Amount;
}

void ProgressBar::Update() {
    // With a 0.1 s frame the step is 0.3 of the gap: from 0 towards 1 it reaches 0.3, then 0.51.
    TempAmount += static_cast<float>(Ctx().time().deltaTime) * kRate * (Amount - TempAmount);
}

void ProgressBar::OnGui() {
    if (kl::Renderer* r = Ctx().renderer()) Draw(r->GetGui());
}

void ProgressBar::Draw(kl::Gui& gui) const {
    const kl::Vec2 screen = gui.ScreenSize();
    const kl::Vec3 p = GetObject().Position();
    const kl::Vec3 s = GetObject().LossyScale();
    const float left = (p.x - s.x / 2.0f) * screen.x;
    const float top = (p.y - s.y / 2.0f) * screen.y;
    gui.DrawTexture({left, top, s.x * screen.x, s.y * screen.y}, BarBack1, {}, kDepth);
    if (!Vertical) {
        // The rectangle and the picture window shrink by the same fraction, so the fill uncovers
        // the picture instead of squeezing it.
        gui.DrawTextureWindow({left, top, s.x * TempAmount * screen.x, s.y * screen.y}, Bar1,
                              {0.0f, 0.0f, TempAmount, 1.0f}, EndColor, kDepth);
    } else {
        // The window's origin is the picture's bottom-left: the fill grows from the bottom.
        gui.DrawTextureWindow({left, (p.y - s.y / 2.0f + s.y * (1.0f - TempAmount)) * screen.y,
                               s.x * screen.x, s.y * TempAmount * screen.y},
                              Bar1, {0.0f, 0.0f, 1.0f, TempAmount}, EndColor, kDepth);
    }
}
