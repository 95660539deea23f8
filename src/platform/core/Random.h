#pragma once

#include <cstdint>
#include <random>

namespace kl {

/// The one global generator. Seedable so headless runs and tests repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : m_Engine(seed) {}

    void Seed(std::uint32_t seed) { m_Engine.seed(seed); }
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [0, 1).
    float Value();

private:
    std::mt19937 m_Engine;
};

}  // namespace kl
