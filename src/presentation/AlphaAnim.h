#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace kl {
class CanvasGroup;
}

namespace Brivo::Kickline::UI {

/// Fades a widget group: out in about a sixth of a second (optionally switching the object
/// off at the end), in over about a second. Both start from the frame of the call and stand
/// still while the game is paused.
class AlphaAnim : public kl::Component {
public:
    /// The group whose opacity it drives; found on the object when not set.
    kl::CanvasGroup* m_CanvasGroup = nullptr;
    bool m_ChangeActiveOnEnd = false;

    void StartFadeOut(bool changeActive);
    /// The flag is stored but does nothing on a fade-in.
    void StartFadeIn(bool changeActive);

    void OnCreated() override;

private:
    kl::Routine Co_StartFadeOut();
    kl::Routine Co_StartFadeIn();
    void SetOpacity(float alpha);
};

}  // namespace Brivo::Kickline::UI
