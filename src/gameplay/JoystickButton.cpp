#include "gameplay/JoystickButton.h"

#include <algorithm>
#include <string>

#include "gameplay/Joystick.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/UiRaycast.h"

namespace Brivo::Kickline::UI {
namespace {
constexpr kl::Vec3 kHeldScale{0.9f, 0.9f, 0.9f};
constexpr kl::Vec3 kRestScale{1.0f, 1.0f, 1.0f};
}  // namespace

JoystickButton::HitTest JoystickButton::DefaultHitTest() {
    return [](kl::Scene& scene, kl::Vec2 point) { return kl::UiRaycastAll(scene, point, "UI"); };
}

void JoystickButton::Start() {
    Hold = false;
    MyJoystick = Joystick::m_Main.Get();
}

bool JoystickButton::IsUnder(kl::Vec2 screenPoint) {
    if (!m_HitTest) return false;
    const auto hits = m_HitTest(GetScene(), screenPoint);
    return std::find(hits.begin(), hits.end(), &GetObject()) != hits.end();
}

void JoystickButton::WriteLog(const char* what) const {
    Ctx().log().Write(GetObject().Name() + what);
}

void JoystickButton::Update() {
    Pressed = false;
    Hold = false;
    const kl::Input& input = Ctx().input();
    if (input.Touches().empty() && !input.GetMouseButton() && !input.GetMouseButtonDown()) {
        // No finger and no mouse button down: on the phone and elsewhere alike nothing is on
        // the button, so it rests without asking which platform this is (every frame of
        // every button, and a computer match has nothing else).
        PreHold = false;
        if (ButtonShape) ButtonShape->SetLocalScale(kRestScale);
        return;
    }
    const bool phone = Ctx().device().Platform() == kl::PlatformKind::Android;

    bool onPointer = false;
    if (phone) {
        for (const auto& touch : input.Touches())
            if (IsUnder(touch.position)) {
                onPointer = true;
                break;
            }
    } else if (input.GetMouseButton() || input.GetMouseButtonDown()) {
        // Only the mouse: probing the screen's corner as well would hold a button lying
        // there whenever the mouse button is down anywhere. With the mouse button up nothing
        // can be held or pressed, so the (costly) ray cast is skipped.
        onPointer = IsUnder(input.MousePosition());
    }

    if (onPointer) {
        if (phone) {
            if (!PreHold) {
                Pressed = true;
                WriteLog("- Pressed");
            }
            Hold = true;
            PreHold = true;
            WriteLog("- Hold");
        } else {
            if (input.GetMouseButtonDown()) {
                Pressed = true;
                WriteLog("- Pressed");
            }
            if (input.GetMouseButton()) {
                Hold = true;
                WriteLog("- Hold");
            }
        }
    } else {
        Hold = false;
        PreHold = false;
    }

    if (ButtonShape) ButtonShape->SetLocalScale(Hold ? kHeldScale : kRestScale);
}

void JoystickButton::OnDisabled() {
    Hold = false;
    PreHold = false;
    Pressed = false;
    if (ButtonShape) ButtonShape->SetLocalScale(kRestScale);
}

}  // namespace Brivo::Kickline::UI
