#pragma once

#include "platform/core/Component.h"

namespace kl {
class ParticleSystem;
}

/// The animated splash's effects: its animation calls `StartParticle_1` to start all three.
class SplashAnimationBase : public kl::Component {
public:
    kl::ParticleSystem* m_Particle1 = nullptr;
    kl::ParticleSystem* m_Particle2 = nullptr;
    kl::ParticleSystem* m_Particle3 = nullptr;

    void StartParticle_1();
};
