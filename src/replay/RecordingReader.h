#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "replay/MatchRecording.h"

namespace Brivo::Kickline::Replay {

/// Reads what RecordingWriter wrote. Anything else is refused with a RecordingError naming
/// `name`: not a recording, another format, cut short, a checksum that does not match (a
/// flipped byte), or recorded under other match rules (both versions named).
class RecordingReader {
public:
    /// More frames than a day of play at 240 frames a second are not a recording.
    static constexpr std::uint32_t kMaxFrames = 24u * 3600u * 240u;
    /// A generator further on than this many numbers is not one a session gets to.
    static constexpr std::uint64_t kMaxDraws = std::uint64_t{1} << 32;
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

    /// `rules` is the match rules this game plays (Gameplay::MatchRules::kVersion).
    static MatchRecording Read(std::string_view bytes, const std::string& name,
                               std::uint32_t rules);
    static MatchRecording ReadFile(const std::filesystem::path& file, std::uint32_t rules);
};

}  // namespace Brivo::Kickline::Replay
