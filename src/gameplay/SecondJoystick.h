#pragma once

#include "gameplay/Joystick.h"

namespace Brivo::Kickline::UI {

/// The mirrored pad on the right half of the screen for the character with player number 2
/// when two people play on one device. Its buttons are those of `Joystick`; it never becomes
/// `Joystick::m_Main`.
class SecondJoystick : public Joystick {
public:
    static inline kl::Current<SecondJoystick> m_Second;

    void OnCreated() override;

private:
    kl::Current<SecondJoystick>::Token m_SecondPublished;
};

}  // namespace Brivo::Kickline::UI
