#pragma once

#include "platform/core/Component.h"

namespace kl {

class Object;

/// Fades and gates a widget subtree: `alpha` multiplies the opacity of everything under it
/// (nested groups multiply again); without `blocksRaycasts` the subtree takes no pointer
/// presses (they fall through to what is under it); without `interactable` its buttons ignore
/// presses but still block them.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The product of the alphas of the groups on `object` and its parents.
    static float EffectiveAlpha(const Object& object);
};

}  // namespace kl
