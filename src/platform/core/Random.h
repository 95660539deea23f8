#pragma once

#include <cstdint>
#include <random>

namespace kl {

/// The one global generator. Seedable so headless runs and tests repeat exactly.
class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : m_Seed(seed), m_Engine(seed) {}

    void Seed(std::uint32_t seed) {
        m_Seed = seed;
        m_Draws = 0;
        m_Engine.seed(seed);
    }
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform float in [0, 1).
    float Value();

    /// Where the sequence stands: the seed and how many numbers were drawn since. A recorded
    /// match keeps it so its playback draws the same numbers.
    struct Position {
        std::uint32_t seed = 0;
        std::uint64_t draws = 0;
    };
    Position Where() const { return {m_Seed, m_Draws}; }
    void MoveTo(const Position& at);

private:
    std::uint32_t Draw() {
        ++m_Draws;
        return static_cast<std::uint32_t>(m_Engine());
    }

    std::uint32_t m_Seed;
    std::uint64_t m_Draws = 0;
    std::mt19937 m_Engine;
};

}  // namespace kl
