/*
 * Runs a fade as a small state machine: StartFadeIn arms it, Update lowers alpha, and OnGui draws
 * the overlay through Draw until state returns to 0.
 */
#include "presentation/FadeSystem.h"

#include "platform/core/Context.h"
#include "platform/render/Renderer.h"

void FadeSystem::OnCreated() {
    m_Published = CurrentFadeSystem.Publish(*this);
}

void FadeSystem::StartFadeIn(float fadeS) {
    state = 1;
    // Must be positive for alpha to fall; 2 clears the screen in half a second.
    fadeSpeed = fadeS;
    alpha = 1.0f;
}

void FadeSystem::Update() {
    if (state != 1) return;
    alpha -= fadeSpeed * static_cast<float>(Ctx().time().deltaTime);
    // Alpha may end slightly below 0, but Draw skips it once state is 0.
    if (alpha <= 0.0f) state = 0;
}

void FadeSystem::OnGui() {
    if (kl::Renderer* r = Ctx().renderer()) Draw(r->GetGui());
}

void FadeSystem::Draw(kl::Gui& gui) const {
    if (state == 0) return;
    const kl::Vec2 s = gui.ScreenSize();
    gui.DrawTexture({0.0f, 0.0f, s.x, s.y}, Image, {0.0f, 0.0f, 0.0f, alpha}, kDepth);
}
