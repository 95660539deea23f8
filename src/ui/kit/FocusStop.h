#pragma once

#include "platform/core/Component.h"

namespace kl {
class Button;
class Object;
}  // namespace kl

namespace Brivo::Kickline::UI {

/// A place the menus' focus can rest on: a button, or an arrow pair with what lies between its
/// arrows (a set-up row, a team picker), which is one stop whose Left and Right are its arrows.
/// The screen kit adds one to every control of a layout (`"focusable": false` leaves a control
/// out, `"focus": true` makes it where the focus starts, `"focusFrame": true` on a node around
/// one control draws the ring around that node: a whole set-up row, a whole team picker).
class FocusStop : public kl::Component {
public:
    /// A plain button's.
    kl::Button* button = nullptr;
    /// An arrow pair's arrows as laid out (back, forward), and the button between them
    /// (set-up's kit shirt), if any.
    kl::Button* left = nullptr;
    kl::Button* right = nullptr;
    kl::Button* middle = nullptr;
    /// The pair is mirrored (a right-to-left layout): `left` sits on the right.
    bool mirrored = false;
    /// Where the focus starts on its screen.
    bool isDefault = false;
    /// What the ring is drawn around; null: the stop's own object.
    kl::Object* frame = nullptr;

    kl::Object& Frame() const { return frame ? *frame : GetObject(); }

    bool IsPair() const { return left || right; }
    /// Shown, and at least one of its buttons takes a press now.
    bool Available() const;
    /// Enter or A: the button; on a pair the button between the arrows, else the right arrow.
    /// Goes through Button::Click, as a click does. False when nothing took it.
    bool Press() const;
    /// Left or Right on a pair: the arrow on that side of the screen. False when it is not a
    /// pair or that arrow is hidden.
    bool Step(bool toRight) const;

    /// Shown, interactable, and no canvas group above it holds presses back: what a pointer
    /// could click.
    static bool Pressable(const kl::Button* button);
};

}  // namespace Brivo::Kickline::UI
