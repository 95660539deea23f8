/*
 * Starts the assigned particle systems together, skipping those left null.
 */
#include "presentation/SplashAnimationBase.h"

#include "platform/render/ParticleSystem.h"

void SplashAnimationBase::StartParticle_1() {
    for (kl::ParticleSystem* p : {m_Particle1, m_Particle2, m_Particle3})
        if (p) p->Play();
}
