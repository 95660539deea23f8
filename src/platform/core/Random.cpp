#include "platform/core/Random.h"

namespace kl {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Own mapping instead of std::uniform_int_distribution so a seed gives the same sequence
    // with every standard library.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw = Draw();
    while (draw >= limit)
        draw = Draw();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    return static_cast<float>(Draw() >> 8) / static_cast<float>(1u << 24);
}

void Random::MoveTo(const Position& at) {
    Seed(at.seed);
    m_Engine.discard(at.draws);
    m_Draws = at.draws;
}

}  // namespace kl
