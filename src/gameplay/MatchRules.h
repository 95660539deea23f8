#pragma once

#include <cstdint>

namespace Brivo::Kickline::Gameplay {

/// The version of the match's rules. A recording plays back only under the rules it was
/// recorded with: raise it with every change that makes the same commands play a different
/// match (physics, steering, timings, the order of a frame, what draws from the generator).
struct MatchRules {
    static constexpr std::uint32_t kVersion = 1;
};

}  // namespace Brivo::Kickline::Gameplay
