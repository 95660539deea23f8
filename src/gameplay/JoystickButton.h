#pragma once

#include <functional>
#include <vector>

#include "gameplay/UpdateOrder.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace kl {
class Object;
class Scene;
}  // namespace kl

namespace Brivo::Kickline::UI {

class Joystick;

/// One touch button of the pad. Every frame it finds out by itself whether a finger (on the
/// phone) or the mouse (elsewhere) is on it: `Hold` while it is, `Pressed` in the first frame.
class JoystickButton : public kl::Component {
public:
    /// An on-screen control: where nothing is shown nobody can touch it, so its per-frame
    /// hook waits, and the characters do not read the pad there (Player::HumanDecision).
    static constexpr bool kDisplayOnly = true;
    /// Before the characters read `Hold` and `Pressed` in the same frame.
    static constexpr int kUpdateOrder = Gameplay::UpdateOrder::kPadButtons;

    /// The objects on the layer "UI" under a screen point (pixels, origin bottom-left),
    /// topmost first.
    using HitTest = std::function<std::vector<kl::Object*>(kl::Scene&, kl::Vec2 screenPoint)>;

    bool Hold = false;
    bool PreHold = false;
    bool Pressed = false;
    Joystick* MyJoystick = nullptr;
    /// The visible part, shown at 90 % while held.
    kl::Object* ButtonShape = nullptr;
    /// How pointers are tested against the buttons; the scene's UI ray cast by default.
    HitTest m_HitTest = DefaultHitTest();

    static HitTest DefaultHitTest();

    void Start() override;
    void Update() override;
    /// A hidden pad holds nothing.
    void OnDisabled() override;

private:
    bool IsUnder(kl::Vec2 screenPoint);
    void WriteLog(const char* what) const;
};

}  // namespace Brivo::Kickline::UI
