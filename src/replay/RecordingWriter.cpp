/*
 * Turns a MatchRecording into one byte string: header fields in a fixed order, then the frames as
 * runs, then a checksum. Bytes appends multi-byte numbers low byte first, so the result does not
 * depend on the machine's byte order. The size and then the CRC are settled last, once everything
 * they cover is in place.
 */
#include "replay/RecordingWriter.h"

#include <bit>
#include <cstring>

#include "replay/Crc32.h"
#include "replay/MatchRecording.h"

namespace Brivo::Kickline::Replay {
namespace {

using Frame = Gameplay::MatchCommands::Frame;

class Bytes {
public:
    void U8(std::uint8_t v) { m_Text.push_back(static_cast<char>(v)); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void U64(std::uint64_t v) { Le(v, 8); }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
    void F64(double v) { U64(std::bit_cast<std::uint64_t>(v)); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02, and anything under 128 takes one byte.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            U8(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        U8(static_cast<std::uint8_t>(v));
    }
    void Text(const std::string& s) {
        U8(static_cast<std::uint8_t>(s.size()));
        m_Text.append(s, 0, s.size() > 255 ? 255 : s.size());
    }
    std::string& Out() { return m_Text; }

private:
    void Le(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            U8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::string m_Text;
};

}  // namespace

std::string RecordingWriter::Write(const MatchRecording& r) {
    Bytes b;
    b.Out().append(kMagic, 4);
    b.U16(kFormat);
    b.U32(0);  // the file's size, filled in below
    b.U32(r.rules);
    b.Text(r.scene);
    for (const auto& side : r.sides) {
        b.I32(side.team);
        b.I32(side.kit);
        b.I32(side.control);
        b.I32(side.difficulty);
    }
    b.I32(r.ball);
    b.I32(r.field);
    b.I32(r.level);
    b.I32(r.matchType);
    b.U8(r.knockOut ? 1 : 0);
    b.F32(r.matchLength);
    const kl::Time& t = r.time;
    for (const double v : {t.time, t.deltaTime, t.unscaledTime, t.unscaledDeltaTime, t.timeScale,
                           t.fixedTime, t.fixedBacklog})
        b.F64(v);
    b.U64(static_cast<std::uint64_t>(t.frameCount));
    b.U32(r.random.seed);
    b.U64(r.random.draws);
    b.U64(r.hash);
    b.U32(static_cast<std::uint32_t>(r.frames.size()));

    double lastStep = 0.0;
    bool first = true;
    for (std::size_t i = 0; i < r.frames.size();) {
        const Frame& f = r.frames[i];
        // Starts at 1 for the frame itself, so i always advances; frames A A A B give runs of 3
        // and 1.
        std::size_t run = 1;
        while (i + run < r.frames.size() && r.frames[i + run] == f)
            ++run;
        // The first flag forces the step out even if the opening frame's step is 0.0, the value
        // lastStep starts with.
        const bool newStep =
            first || std::bit_cast<std::uint64_t>(f.step) != std::bit_cast<std::uint64_t>(lastStep);
        // A new step with before 2 and after 1 gives 1 | 4 | 8 = 13; the masks keep each event
        // within its two bits.
        b.U8(static_cast<std::uint8_t>((newStep ? kNewStep : 0) | ((f.before & 3) << kBeforeShift) |
                                       ((f.after & 3) << kAfterShift)));
        if (newStep) b.F64(f.step);
        b.U8(f.sides[0]);
        b.U8(f.sides[1]);
        b.Varint(run);
        lastStep = f.step;
        first = false;
        i += run;
    }
    std::string& out = b.Out();
    // The 4 added is the CRC still to come. The size goes to offset 6, past the magic (4 bytes)
    // and the format (2).
    const auto size = static_cast<std::uint32_t>(out.size() + 4);
    for (int i = 0; i < 4; ++i)
        out[6 + static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i));
    // Covers the size as well, so it has to be computed after the loop above has filled that in.
    const std::uint32_t crc = Crc32::Of(out);
    b.U32(crc);
    return std::move(out);
}

}  // namespace Brivo::Kickline::Replay
