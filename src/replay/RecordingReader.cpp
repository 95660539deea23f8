/*
 * Turns the bytes of a saved match back into a MatchRecording, or throws a RecordingError that
 * names the recording and the reason. ReadFile loads the file and passes it to Read, which checks
 * the mark, format, size and checksum before it takes any field of the match. The fields are then
 * read in sequence through a Source cursor, so the order of the reads is the file's layout and
 * must agree with what was written. Frames are stored as runs of identical frames and are expanded
 * here.
 */
#include "replay/RecordingReader.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "replay/Crc32.h"
#include "replay/RecordingError.h"
#include "replay/RecordingWriter.h"

namespace Brivo::Kickline::Replay {
namespace {

// A cursor over the bytes, moved on by each read; a read past the end throws instead of returning
// part of a value. It holds a view of the bytes and a reference to the name, so both must outlive
// it.
class Source {
public:
    Source(std::string_view bytes, const std::string& name) : m_Bytes(bytes), m_Name(name) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Le(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Le(4)); }
    std::uint64_t U64() { return Le(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }
    double F64() { return std::bit_cast<double>(U64()); }
    // Seven bits per byte, lowest group first, with the high bit set while more follow: 0xAC 0x02
    // gives 44 + 2 * 128 = 300. A tenth byte that still has the high bit set is refused.
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = U8();
            v |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return v;
        }
        throw Damaged("a run length that does not end");
    }
    // One length byte comes first, so a text has at most 255 bytes.
    std::string Text() {
        const std::size_t n = U8();
        return std::string(Take(n));
    }
    std::size_t Left() const { return m_Bytes.size() - m_At; }
    RecordingError Damaged(const std::string& what) const {
        return RecordingError(m_Name + ": damaged match recording (" + what + ")");
    }

private:
    // The reads above all come down to this one, directly or through Le, so this is the single
    // bounds check.
    std::string_view Take(std::size_t n) {
        if (Left() < n) throw Damaged("it ends in the middle");
        const auto part = m_Bytes.substr(m_At, n);
        m_At += n;
        return part;
    }
    // Puts the number together lowest byte first, whatever the machine's own order: 0x34 0x12
    // gives 0x1234.
    std::uint64_t Le(int n) {
        const std::string_view part = Take(static_cast<std::size_t>(n));
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<std::uint64_t>(
                     static_cast<std::uint8_t>(part[static_cast<std::size_t>(i)]))
                 << (8 * i);
        return v;
    }

    std::string_view m_Bytes;
    std::size_t m_At = 0;
    const std::string& m_Name;
};

}  // namespace

MatchRecording RecordingReader::Read(std::string_view bytes, const std::string& name,
                                     std::uint32_t rules) {
    constexpr std::size_t kHead = 10;  // magic, format, size
    if (bytes.size() < 4 || bytes.substr(0, 4) != std::string_view(RecordingWriter::kMagic, 4))
        throw RecordingError(name + ": not a match recording");
    Source head(bytes, name);
    // Steps over the mark, which has just been compared.
    head.U32();
    if (bytes.size() < kHead) throw RecordingError(name + ": match recording cut short");
    const std::uint16_t format = head.U16();
    if (format != RecordingWriter::kFormat)
        throw RecordingError(name + ": match recording of format " + std::to_string(format) +
                             "; this game reads format " +
                             std::to_string(RecordingWriter::kFormat));
    // The stored size counts the whole recording, head and checksum included, so it must equal the
    // number of bytes given. The lower limit of 14 keeps the subtraction of 4 below from wrapping.
    const std::uint32_t size = head.U32();
    if (bytes.size() < size || size < kHead + 4)
        throw RecordingError(name + ": match recording cut short (" + std::to_string(bytes.size()) +
                             " of " + std::to_string(size) + " bytes)");
    if (bytes.size() > size)
        throw RecordingError(name + ": damaged match recording (" +
                             std::to_string(bytes.size() - size) + " bytes past its end)");
    // The checksum is the last four bytes and covers everything before them, the head too.
    const std::string_view body = bytes.substr(0, size - 4);
    Source tail(bytes.substr(size - 4), name);
    if (Crc32::Of(body) != tail.U32())
        throw RecordingError(name + ": damaged match recording (its checksum does not match)");

    // A new cursor starts from the front again and steps over the three head values already
    // checked. It sees only the body, so no field can be read out of the checksum.
    Source in(body, name);
    in.U32();
    in.U16();
    in.U32();
    MatchRecording r;
    r.rules = in.U32();
    // Tested before the rest is read, so a recording from other rules gets this message and not
    // one about a damaged field.
    if (r.rules != rules)
        throw RecordingError(name + ": recorded under match rules version " +
                             std::to_string(r.rules) + "; this game plays version " +
                             std::to_string(rules));
    r.scene = in.Text();
    for (auto& side : r.sides) {
        side.team = in.I32();
        side.kit = in.I32();
        side.control = in.I32();
        side.difficulty = in.I32();
    }
    r.ball = in.I32();
    r.field = in.I32();
    r.level = in.I32();
    r.matchType = in.I32();
    r.knockOut = in.U8() != 0;
    r.matchLength = in.F32();
    kl::Time& t = r.time;
    // The list gives the order in the file, with fixedBacklog ahead of frameCount, which follows
    // on its own as an integer.
    for (double* v : {&t.time, &t.deltaTime, &t.unscaledTime, &t.unscaledDeltaTime, &t.timeScale,
                      &t.fixedTime, &t.fixedBacklog})
        *v = in.F64();
    t.frameCount = static_cast<std::int64_t>(in.U64());
    for (const double v : {t.time, t.deltaTime, t.unscaledTime, t.unscaledDeltaTime, t.timeScale,
                           t.fixedTime, t.fixedBacklog})
        if (!std::isfinite(v) || v < 0.0) throw in.Damaged("a clock of " + std::to_string(v));
    if (!std::isfinite(r.matchLength)) throw in.Damaged("a match length that is not a number");
    r.random.seed = in.U32();
    r.random.draws = in.U64();
    // Moving the generator on costs time per number: more than a long session draws is not
    // something the game wrote, and would hold a playback up for hours.
    if (r.random.draws > kMaxDraws)
        throw in.Damaged("a generator " + std::to_string(r.random.draws) + " numbers on");
    r.hash = in.U64();
    const std::uint32_t frames = in.U32();
    // The limit comes before the reserve, so a damaged count cannot ask for a huge block of
    // memory.
    if (frames > kMaxFrames) throw in.Damaged(std::to_string(frames) + " frames");
    r.frames.reserve(frames);
    bool haveStep = false;
    double step = 0.0;
    // Each pass reads one run: flags, a step if it changed, a command byte per side and the run's
    // length.
    while (r.frames.size() < frames) {
        const std::uint8_t flags = in.U8();
        // Only the low five bits have a meaning; a set bit above them is refused.
        if (flags >> 5) throw in.Damaged("unknown frame flags");
        if (flags & RecordingWriter::kNewStep) {
            // The step stays in force for later runs until another replaces it, so the first run
            // must bring one.
            step = in.F64();
            haveStep = true;
        }
        if (!haveStep) throw in.Damaged("a frame without a step");
        // Written as a negated range so that a NaN, which fails both comparisons, is refused as
        // well.
        if (!(step >= 0.0 && step <= kl::Time::kMaxFrameStep))
            throw in.Damaged("a frame step of " + std::to_string(step) + " s");
        Gameplay::MatchCommands::Frame f;
        f.step = step;
        f.before = static_cast<std::uint8_t>((flags >> RecordingWriter::kBeforeShift) & 3);
        f.after = static_cast<std::uint8_t>((flags >> RecordingWriter::kAfterShift) & 3);
        // A braced list is evaluated from left to right, so the first byte goes to side 0.
        f.sides = {in.U8(), in.U8()};
        for (const std::uint8_t code : f.sides)
            if (!Gameplay::MatchCommands::Valid(code)) throw in.Damaged("an unknown command");
        // Two bits can hold up to 3, so the value is checked against the highest known event.
        if (f.before > Gameplay::MatchCommands::kResume ||
            f.after > Gameplay::MatchCommands::kResume)
            throw in.Damaged("an unknown event");
        const std::uint64_t run = in.Varint();
        // With 100 frames declared and 90 read, a run of 10 fits and one of 11 is refused. A run
        // of 0 would add nothing and bring the loop no nearer its end.
        if (run == 0 || run > frames - r.frames.size()) throw in.Damaged("a run past the end");
        r.frames.insert(r.frames.end(), static_cast<std::size_t>(run), f);
    }
    if (in.Left() != 0) throw in.Damaged("bytes after the last frame");
    return r;
}

MatchRecording RecordingReader::ReadFile(const std::filesystem::path& file, std::uint32_t rules) {
    const std::string name = file.string();
    std::error_code ec;
    // The error-code form reports a missing file as false instead of throwing, so the caller gets
    // a RecordingError.
    if (!std::filesystem::is_regular_file(file, ec))
        throw RecordingError(name + ": no such recording");
    // The size is checked before loading, because the whole file is read into memory below.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes)
        throw RecordingError(name + ": not a match recording (too large)");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecordingError(name + ": cannot be read");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Read(bytes, name, rules);
}

}  // namespace Brivo::Kickline::Replay
