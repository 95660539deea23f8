#pragma once

#include <cstdint>

namespace Brivo::Kickline::Gameplay {

/// How well the computer plays, as the profile's `DifficultyLevel` stores it. Normal is the
/// computer's own rules; 0 so that a profile that never chose plays them.
enum class Difficulty : std::int32_t { Normal = 0, Easy = 1, Hard = 2 };

/// The level a stored value stands for; anything unknown plays normal.
constexpr Difficulty DifficultyOf(std::int32_t stored) {
    return stored == 1 ? Difficulty::Easy : stored == 2 ? Difficulty::Hard : Difficulty::Normal;
}

}  // namespace Brivo::Kickline::Gameplay
