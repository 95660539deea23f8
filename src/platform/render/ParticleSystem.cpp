/*
 * Emits bursts of particles and moves them: Play appends to whatever is still flying, and Update
 * ages, moves and finally removes particles, so overlapping bursts share one list.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Context.h"
#include "platform/core/Object.h"

namespace kl {

void ParticleSystem::Start() {
    if (playOnStart) Play();
}

void ParticleSystem::Play() {
    const Vec3 origin = GetObject().Position();
    for (int i = 0; i < burstCount; ++i) {
        // With direction 90 and spread 360, a draw of 0.25 gives 90 - 0.25 * 360 = 0 degrees,
        // straight along +x.
        const float angle =
            (direction + (m_Cosmetic.Value() - 0.5f) * spreadDegrees) * 3.14159265f / 180.0f;
        const float speed = speedMin + m_Cosmetic.Value() * (speedMax - speedMin);
        Particle p;
        p.position = {origin.x, origin.y};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.spin = (m_Cosmetic.Value() - 0.5f) * 720.0f;
        p.color = colors.empty() ? Color{} : colors[static_cast<std::size_t>(i) % colors.size()];
        m_Particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    const auto dt = static_cast<float>(Ctx().time().deltaTime);
    for (auto& p : m_Particles) {
        p.age += dt;
        // Velocity changes first, so the position step below already includes this frame's
        // gravity.
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(m_Particles, [this](const Particle& p) { return p.age >= lifetime; });
}

}  // namespace kl
