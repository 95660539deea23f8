// Match recordings: any bytes are read or refused with a RecordingError, never played into a
// fault, and what reads writes back to bytes that read the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gameplay/MatchRules.h"
#include "replay/RecordingError.h"
#include "replay/RecordingReader.h"
#include "replay/RecordingWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Brivo::Kickline::Replay;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr auto kRules = Brivo::Kickline::Gameplay::MatchRules::kVersion;
    try {
        const MatchRecording r = RecordingReader::Read(bytes, "fuzz", kRules);
        if (!(RecordingReader::Read(RecordingWriter::Write(r), "again", kRules) == r)) std::abort();
    } catch (const RecordingError&) {
    }
    return 0;
}
