#pragma once

#include <cstdint>
#include <string>

namespace Brivo::Kickline::Gameplay {
class GameControl;
}

namespace Brivo::Kickline::Replay {

/// A fingerprint of where a match stands, bit for bit: clock, score, state, phase, the
/// shoot-out, and the ball's and both characters' positions and velocities as their exact
/// float bits. A recording keeps it from the end of its match; its playback must end on it.
class MatchStateHash {
public:
    static std::uint64_t Of(const Gameplay::GameControl& control);
    /// "0x" and sixteen hex digits.
    static std::string Hex(std::uint64_t hash);

private:
    void Add(std::uint64_t v);
    void AddFloat(float v);
    std::uint64_t m_Hash = 1469598103934665603ull;
};

}  // namespace Brivo::Kickline::Replay
