/*
 * Publishes the pad through its own current-instance slot when it is created.
 */
#include "gameplay/SecondJoystick.h"

namespace Brivo::Kickline::UI {

void SecondJoystick::OnCreated() {
    m_SecondPublished = m_Second.Publish(*this);
}

}  // namespace Brivo::Kickline::UI
