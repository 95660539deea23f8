#pragma once

#include "platform/core/Component.h"
#include "platform/core/Current.h"
#include "platform/core/Template.h"

namespace Brivo::Kickline::Gameplay {

class GameControl;

/// The match ball's own behaviour: the in-reach marker, the hit and goal effects, the trail.
class Ball : public kl::Component {
public:
    /// Its per-frame hooks only place the in-reach marker; contacts still make their effects
    /// where they are shown.
    static constexpr bool kDisplayOnly = true;
    static constexpr float kMarkerReach = 15.0f;
    /// The in-reach marker floats this far straight above the ball's centre.
    static constexpr float kMarkerHeight = 5.0f;

    /// The current match ball; the latest created wins.
    static inline kl::Current<Ball> m_Main;

    kl::Object* m_BallInRangInd = nullptr;
    const kl::Template* m_Particle_Hit_1 = nullptr;
    const kl::Template* m_Particle_Goal_1 = nullptr;

    void CreateHitParticle();
    void CreateGoalParticle();
    /// Forgets the trail so no streak is drawn after a teleport.
    void ClearTrail();

    void OnCreated() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(kl::Object& other) override;

private:
    void CreateEffect(const kl::Template* effect);
    bool WithinReachOfACharacter();

    // A character's two colliders can both begin touching in one physics step: one touch.
    const kl::Object* m_LastToucher = nullptr;
    int m_LastTouchStep = -1;
    kl::Current<Ball>::Token m_Published;
};

}  // namespace Brivo::Kickline::Gameplay
