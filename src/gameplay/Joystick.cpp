#include "gameplay/Joystick.h"

namespace Brivo::Kickline::UI {

void Joystick::OnCreated() {
    m_Main = this;
}

}  // namespace Brivo::Kickline::UI
