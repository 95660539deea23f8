#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/MatchCommands.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Brivo::Kickline::Replay {

/// One match as played: what it was set up with, where the clock and the generator stood when
/// it was built, every frame's step and commands, and the state hash it ended on. Stored by
/// RecordingWriter, read back by RecordingReader (docs/data-formats.md).
struct MatchRecording {
    struct Side {
        std::int32_t team = 0;
        std::int32_t kit = 0;
        std::int32_t control = 0;  // 1 a person, 0 the computer
        std::int32_t difficulty = 0;
        bool operator==(const Side&) const = default;
    };

    std::uint32_t rules = 0;  // Gameplay::MatchRules::kVersion it was played under
    std::string scene;        // the match scene: "Scene1", "Scene2" or "Gameplay"
    std::array<Side, 2> sides{};
    std::int32_t ball = 0;
    std::int32_t field = 0;
    std::int32_t level = 0;  // the profile's computer level
    std::int32_t matchType = 0;
    bool knockOut = false;
    float matchLength = 0.0f;  // seconds of the clock at kick-off
    kl::Time time{};           // the clock when the match was built
    kl::Random::Position random{};
    std::vector<Gameplay::MatchCommands::Frame> frames;
    std::uint64_t hash = 0;  // the state hash after the last frame

    bool operator==(const MatchRecording& o) const;
};

}  // namespace Brivo::Kickline::Replay
