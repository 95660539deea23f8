#pragma once

#include <cstdint>
#include <string>

namespace Brivo::Kickline::Replay {

struct MatchRecording;

/// A recording's bytes: the versioned header, the frames run-length coded, a CRC-32
/// (docs/data-formats.md, "Match recordings").
class RecordingWriter {
public:
    static constexpr char kMagic[5] = "KLRC";
    static constexpr std::uint16_t kFormat = 1;
    /// A frame's flags: a new step follows (else the last one holds); the event before the
    /// frame in bits 1-2, the one at its end in bits 3-4.
    static constexpr std::uint8_t kNewStep = 1;
    static constexpr int kBeforeShift = 1;
    static constexpr int kAfterShift = 3;

    static std::string Write(const MatchRecording& recording);
};

}  // namespace Brivo::Kickline::Replay
