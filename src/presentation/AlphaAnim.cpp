/*
 * Drives a CanvasGroup's opacity from coroutines that advance once per frame by the scaled frame
 * time. The start methods store the flag and launch a routine, and the routines write through
 * SetOpacity, which clamps to 0..1. Without a group nothing is drawn differently, but the timing
 * and the final switch-off still run.
 */
#include "presentation/AlphaAnim.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "platform/widgets/CanvasGroup.h"

namespace Brivo::Kickline::UI {
namespace {
constexpr float kFadeOutRate = 6.0f;
}

void AlphaAnim::OnCreated() {
    if (!m_CanvasGroup) m_CanvasGroup = GetObject().GetComponent<kl::CanvasGroup>();
}

void AlphaAnim::SetOpacity(float alpha) {
    if (m_CanvasGroup) m_CanvasGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void AlphaAnim::StartFadeOut(bool changeActive) {
    // Read only when the fade-out ends, so a change made before then decides whether the object is
    // switched off.
    m_ChangeActiveOnEnd = changeActive;
    StartRoutine(Co_StartFadeOut());
}

void AlphaAnim::StartFadeIn(bool changeActive) {
    m_ChangeActiveOnEnd = changeActive;
    StartRoutine(Co_StartFadeIn());
}

kl::Routine AlphaAnim::Co_StartFadeOut() {
    SetOpacity(1.0f);
    float fade = 1.0f;
    for (;;) {
        // At 1/60 second a frame each step is 0.1, so the fade takes about ten frames.
        fade -= kFadeOutRate * static_cast<float>(Ctx().time().deltaTime);
        // The end is taken in the frame whose step reaches zero.
        if (fade <= 0.0f) break;
        SetOpacity(fade);
        co_await kl::NextFrame{};
    }
    // The loop leaves without writing its last step, so the exact end value is set here.
    SetOpacity(0.0f);
    if (m_ChangeActiveOnEnd) GetObject().SetActive(false);
}

kl::Routine AlphaAnim::Co_StartFadeIn() {
    SetOpacity(0.0f);
    float fade = 0.0f;
    for (;;) {
        fade += static_cast<float>(Ctx().time().deltaTime);
        if (fade >= 1.0f) break;
        SetOpacity(fade);
        co_await kl::NextFrame{};
    }
    SetOpacity(1.0f);
}

}  // namespace Brivo::Kickline::UI
