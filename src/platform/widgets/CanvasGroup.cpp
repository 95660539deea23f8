/*
 * Multiplies group alphas from the object itself up to its topmost parent: 0.5 inside 0.5 gives
 * 0.25.
 */
#include "platform/widgets/CanvasGroup.h"

#include "platform/core/Object.h"

namespace kl {

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float alpha = 1.0f;
    for (const Object* o = &object; o; o = o->Parent())
        if (const auto* g = o->GetComponent<CanvasGroup>()) alpha *= g->alpha;
    return alpha;
}

}  // namespace kl
