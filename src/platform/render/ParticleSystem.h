#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/core/Vec.h"

namespace kl {

/// A simple burst effect: `Play` emits `burstCount` particles from the object's position with
/// random directions within `spreadDegrees` around `direction`, speeds in [speedMin, speedMax];
/// they fall with `gravity`, fade and shrink over `lifetime` seconds of game time.
class ParticleSystem : public Component {
public:
    static constexpr bool kDisplayOnly = true;
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        Color color;
    };

    std::string sprite = "hit_spark";
    std::vector<Color> colors{Color{}};
    int burstCount = 12;
    float lifetime = 0.6f;
    float speedMin = 10.0f;
    float speedMax = 30.0f;
    float direction = 90.0f;  // degrees
    float spreadDegrees = 360.0f;
    float gravity = -40.0f;
    float startSize = 2.0f;
    float endSize = 0.5f;
    int sortOrder = 50;
    bool playOnStart = true;

    void Play();
    const std::vector<Particle>& Particles() const { return m_Particles; }

    void Start() override;
    void Update() override;

private:
    std::vector<Particle> m_Particles;
    // Effects draw from their own stream so cosmetic bursts never shift the match's draws.
    Random m_Cosmetic{12345u};
};

}  // namespace kl
