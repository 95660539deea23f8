#include "gameplay/Joystick.h"

#include <array>

#include "gameplay/JoystickButton.h"
#include "platform/core/Object.h"
#include "platform/widgets/RectTransform.h"

namespace Brivo::Kickline::UI {
namespace {

// Five buttons of this size with gaps fit in half of the narrowest screen (4:3, 1200 wide).
constexpr float kSharedSize = 105.0f;
constexpr float kStep = 115.0f;
constexpr float kEdge = 62.5f;

void Place(JoystickButton* button, float anchorX, float x) {
    if (!button) return;
    auto* rect = button->GetObject().GetComponent<kl::RectTransform>();
    if (!rect) return;
    rect->anchorMin.x = rect->anchorMax.x = anchorX;
    rect->anchoredPosition.x = x;
    rect->sizeDelta = {kSharedSize, kSharedSize};
    for (kl::Object* child : button->GetObject().Children())
        if (auto* shape = child->GetComponent<kl::RectTransform>())
            shape->sizeDelta = {kSharedSize, kSharedSize};
}

}  // namespace

void Joystick::OnCreated() {
    m_Published = m_Main.Publish(*this);
}

void Joystick::ShareScreen(bool rightHalf) {
    // Measured from the screen's edge (arrows) and from its middle (jump and the shots).
    const float out = rightHalf ? -1.0f : 1.0f;
    const float edge = rightHalf ? 1.0f : 0.0f;
    Place(Button_Left, edge, out * (rightHalf ? kEdge + kStep : kEdge));
    Place(Button_Right, edge, out * (rightHalf ? kEdge : kEdge + kStep));
    Place(ButtonA, 0.5f, -out * kEdge);
    Place(ButtonB, 0.5f, -out * (kEdge + kStep));
    Place(ButtonC, 0.5f, -out * (kEdge + 2.0f * kStep));
}

}  // namespace Brivo::Kickline::UI
