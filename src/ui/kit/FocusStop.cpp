/*
 * Checks whether a focus stop can be used, and turns key or controller input into clicks on its
 * buttons.
 */
#include "ui/kit/FocusStop.h"

#include "platform/core/Object.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"

namespace Brivo::Kickline::UI {

bool FocusStop::Pressable(const kl::Button* button) {
    if (!button || !button->interactable || !button->GetObject().ActiveInHierarchy()) return false;
    // The walk starts at the button's own object and goes up to the root, so a single group with
    // either flag off blocks it.
    for (const kl::Object* o = &button->GetObject(); o; o = o->Parent())
        if (const auto* group = o->GetComponent<kl::CanvasGroup>();
            group && (!group->interactable || !group->blocksRaycasts))
            return false;
    return true;
}

bool FocusStop::Available() const {
    if (!GetObject().ActiveInHierarchy()) return false;
    return Pressable(button) || Pressable(left) || Pressable(right) || Pressable(middle);
}

bool FocusStop::Press() const {
    // The fallback is `right` even on a mirrored pair, and `left` is not tried when `right` cannot
    // be pressed.
    kl::Button* target = IsPair() ? (Pressable(middle) ? middle : right) : button;
    if (!Pressable(target)) return false;
    target->Click();
    return true;
}

// On a mirrored pair, toRight = true equals `mirrored`, so Right clicks `left`.
bool FocusStop::Step(bool toRight) const {
    // Left and Right press the arrow on that side of the screen.
    kl::Button* arrow = toRight != mirrored ? right : left;
    if (!IsPair() || !Pressable(arrow)) return false;
    arrow->Click();
    return true;
}

}  // namespace Brivo::Kickline::UI
