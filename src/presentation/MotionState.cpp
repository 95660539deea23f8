#include "presentation/MotionState.h"

#include "platform/core/Object.h"
#include "presentation/UIAnim_Start.h"
#include "presentation/UIAnimation.h"

bool MotionState::Settling(const kl::Object& object) {
    for (const kl::Object* o = &object; o; o = o->Parent()) {
        if (const auto* a = o->GetComponent<UIAnimation>(); a && a->IsActive() && a->IsMoving())
            return true;
        if (const auto* m = o->GetComponent<Brivo::Kickline::UI::UIAnim_Start>();
            m && m->IsActive() && m->IsMoving())
            return true;
    }
    return false;
}
