#pragma once

#include "platform/core/Component.h"
#include "platform/core/Current.h"

namespace Brivo::Kickline::UI {

class JoystickButton;

/// The on-screen control pad of the match: five touch buttons read by the character with
/// player number 1.
class Joystick : public kl::Component {
public:
    /// The pad of the running match; the latest created wins.
    static inline kl::Current<Joystick> m_Main;

    JoystickButton* ButtonA = nullptr;       // jump
    JoystickButton* ButtonB = nullptr;       // shot type 0, low and fast
    JoystickButton* ButtonC = nullptr;       // shot type 1, high and slower
    JoystickButton* Button_Left = nullptr;   // move left
    JoystickButton* Button_Right = nullptr;  // move right

    void OnCreated() override;

    /// Lays the five buttons out in one half of the screen, smaller, for two people on one
    /// device: the left half for side 1, the right half mirrored for side 2 (the jump nearest
    /// the middle on both, the arrows at the outer edge).
    void ShareScreen(bool rightHalf);

private:
    kl::Current<Joystick>::Token m_Published;
};

}  // namespace Brivo::Kickline::UI
