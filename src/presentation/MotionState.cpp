/*
 * Finds out whether a screen is still moving in by climbing from the element to its topmost
 * canvas, then searching that whole tree for an active, moving entry component.
 */
#include "presentation/MotionState.h"

#include "platform/core/Object.h"
#include "platform/widgets/Canvas.h"
#include "presentation/UIAnim_Start.h"
#include "presentation/UIAnimation.h"

namespace {

bool Arriving(const kl::Object& o) {
    if (const auto* a = o.GetComponent<UIAnimation>(); a && a->IsActive() && a->IsMoving())
        return true;
    if (const auto* m = o.GetComponent<Brivo::Kickline::UI::UIAnim_Start>();
        m && m->IsActive() && m->IsMoving())
        return true;
    // An inactive child is skipped with everything below it, so hidden panels cannot keep the
    // screen unsettled.
    for (const kl::Object* child : o.Children())
        if (child->ActiveSelf() && Arriving(*child)) return true;
    return false;
}

}  // namespace

bool MotionState::Settling(const kl::Object& object) {
    // The outermost canvas above the object is its screen.
    const kl::Object* screen = &object;
    for (const kl::Object* o = &object; o; o = o->Parent())
        if (o->GetComponent<kl::Canvas>()) screen = o;
    return Arriving(*screen);
}
