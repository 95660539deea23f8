#include "gameplay/Joystick.h"

namespace Brivo::Kickline::UI {

void Joystick::OnCreated() {
    m_Published = m_Main.Publish(*this);
}

}  // namespace Brivo::Kickline::UI
