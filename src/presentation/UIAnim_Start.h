#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace Brivo::Kickline::UI {

/// An entry move: the element starts `m_StartOffset` away from where it was designed and,
/// after `m_Delay` seconds, eases back (fast at first, slower near the end), arriving exactly
/// at its designed place after ln 11 / `m_Speed` seconds.
class UIAnim_Start : public kl::Component {
public:
    kl::Vec3 m_OriginPosition;
    kl::Vec3 m_StartPosition;
    kl::Vec3 m_StartOffset;
    float m_Speed = 10.0f;
    float m_Delay = 0.0f;

    void Start() override;
    void StartMove();
    /// Still away from its designed place (waiting or moving).
    bool IsMoving() const { return m_Moving; }

private:
    kl::Routine Co_DelayedMove();
    kl::Routine Co_StartMove();
    bool m_Moving = false;
};

}  // namespace Brivo::Kickline::UI
