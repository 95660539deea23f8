#include "presentation/UIAnimationLoop.h"

#include <cmath>

#include "platform/core/Context.h"
#include "platform/core/Object.h"
#include "presentation/UIAnimation.h"

void UIAnimationLoop::Start() {
    StartAnim = GetObject().GetComponent<UIAnimation>();
    InitScale = GetObject().LocalScale();
}

void UIAnimationLoop::Update() {
    // Same object, same lifetime: the pointer cannot outlive the animation it names.
    if (StartAnim && !StartAnim->IsFinished()) return;
    timer += Speed * static_cast<float>(Ctx().time().deltaTime);
    GetObject().SetLocalScale(InitScale * (1.0f + m_Radius * std::sin(timer)));
    Ctx().RequestMotionRedraw();
}
