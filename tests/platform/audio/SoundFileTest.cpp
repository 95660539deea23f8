/*
 * Checks that a sound file is decoded only when it is a whole Ogg file, and that a refusal names
 * the file and the reason. The tests take shipped clips, cut or alter their bytes in memory and
 * pass them to the decoder, comparing the error text. The decoder works through the SDL_mixer
 * library, so the fixture keeps a backend open on the dummy driver while it runs. The last test
 * writes a cut clip to disk and loads it through the backend, to see the same refusal reach the
 * log.
 */
#include "platform/audio/SoundFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FileBytes.h"
#include "TempDir.h"
#include "platform/audio/MixerAudio.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using kl::SoundFile;

const fs::path kSounds = fs::path(KL_TEST_ASSETS_DIR) / "sounds";

// The order is whatever the file system gives; the tests using it treat each file on its own.
std::vector<fs::path> ShippedSounds() {
    std::vector<fs::path> files;
    for (const auto& f : fs::directory_iterator(kSounds))
        if (f.path().extension() == ".ogg") files.push_back(f.path());
    return files;
}

/// Where each page of a whole Ogg file begins.
std::vector<std::size_t> PageStarts(const std::string& ogg) {
    std::vector<std::size_t> starts;
    for (std::size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 1))
        starts.push_back(at);
    return starts;
}

/// The mixer open on SDL's dummy driver, as the asset check opens it.
class SoundFileTest : public ::testing::Test {
protected:
    // The member initialisers have run by now, so the log exists before the backend is given its
    // address, and it also outlives the backend.
    SoundFileTest() {
        kl::MixerAudio::Options o;
        o.soundsDir = kSounds;
        o.log = &log;
        o.output = kl::MixerAudio::Output::Dummy;
        audio = std::make_unique<kl::MixerAudio>(o);
    }

    /// Decodes each cut and expects a refusal naming the file; reports the first few that are not.
    void ExpectCutsRefused(const std::string& whole, const std::string& name,
                           const std::set<std::size_t>& cuts) {
        // Counts all failures but prints only the first five; the set is ordered, so these are the
        // shortest cuts. The final check still gives the total.
        int failures = 0;
        for (const std::size_t cut : cuts) {
            std::string error;
            const kl::UniqueChunk chunk =
                SoundFile::Decode(mixer, std::string_view(whole).substr(0, cut), name, error);
            // Both parts are needed: no chunk, and an error of the expected kind. A cut that fails
            // later, in the decoder itself, would carry another message and count as a failure
            // here.
            const bool refused = !chunk && error.rfind(name + ": not a whole Ogg file (", 0) == 0;
            if (!refused && ++failures <= 5)
                ADD_FAILURE() << name << " cut at " << cut << ": "
                              << (chunk ? "decoded" : "refused with: " + error);
        }
        EXPECT_EQ(failures, 0) << name;
    }

    kl::Log log{kl::Log::Sink{}};
    std::unique_ptr<kl::MixerAudio> audio;
    const kl::MixerLibrary& mixer = *kl::MixerLibrary::Get();
};

// A cut Ogg file decoded as the part before the cut, without a word: most cuts of the clicks
// played a shorter click. Every cut of one is refused.
TEST_F(SoundFileTest, EveryCutOfAShippedClipIsRefused) {
    const std::string whole = kl::test::ReadBytes(kSounds / "Click.ogg");
    std::set<std::size_t> cuts;
    // Runs from 0, the empty file, to one byte short; the whole length is left out because it must
    // decode.
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        cuts.insert(cut);
    ExpectCutsRefused(whole, "Click.ogg", cuts);
}

// Trying each byte of each clip would be slow, so this picks 40 evenly spaced cuts plus the places
// around page borders, where a cut is most easily taken for a proper end.
TEST_F(SoundFileTest, CutsOfEveryShippedClipAreRefusedAndWholeOnesDecode) {
    const auto files = ShippedSounds();
    ASSERT_GE(files.size(), 7u);
    for (const auto& file : files) {
        const std::string whole = kl::test::ReadBytes(file);
        std::set<std::size_t> cuts;
        for (std::size_t i = 0; i < 40; ++i)
            cuts.insert(whole.size() * i / 40);
        // An Ogg page header has 27 fixed bytes and then its segment table, so +27 cuts right
        // before the table and +28 after its first byte. For the page at 0, start - 1 wraps round
        // to the largest size_t, and the size check below drops it.
        for (const std::size_t start : PageStarts(whole))
            for (const std::size_t near : {start - 1, start, start + 1, start + 27, start + 28})
                if (near < whole.size()) cuts.insert(near);
        cuts.insert(whole.size() - 1);
        ExpectCutsRefused(whole, file.filename().string(), cuts);
        std::string error;
        // The uncut file has to pass, or a decoder that refused everything would satisfy the cuts
        // above.
        EXPECT_TRUE(SoundFile::Decode(mixer, whole, file.filename().string(), error)) << error;
    }
}

// One altered file and the reason expected between the brackets of the error.
struct Damage {
    const char* name;
    std::string bytes;
    std::string problem;
};

// Replaces one byte and leaves the page's CRC as it was, so the length stays right and only the
// content disagrees.
std::string Changed(std::size_t at, char to) {
    std::string bytes = kl::test::ReadBytes(kSounds / "Click.ogg");
    bytes[at] = to;
    return bytes;
}

/// Click.ogg with its first page's flags set to `flags`, and the page signed again.
std::string FirstPageFlags(char flags) {
    std::string bytes = kl::test::ReadBytes(kSounds / "Click.ogg");
    // Byte 5 of an Ogg page header holds the flags for a continued packet, the first page and the
    // last page of a stream.
    bytes[5] = flags;
    // The second page starts where the first one ends, so its offset is the first page's length.
    const std::size_t length = PageStarts(bytes).at(1);
    // Signed again so that the flags are the only thing wrong and a CRC failure cannot be the
    // reason given. The old CRC is still in the page here; Ogg computes the sum with that field
    // taken as zero, which is left to OggPageCrc.
    const std::uint32_t crc = SoundFile::OggPageCrc(std::string_view(bytes).substr(0, length));
    // The CRC is stored in bytes 22 to 25, lowest byte first: 0x11223344 is written as 44 33 22
    // 11.
    for (int i = 0; i < 4; ++i)
        bytes[22 + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (8 * i));
    return bytes;
}

class DamagedOgg : public SoundFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedOgg, IsRefusedSayingWhatIsWrong) {
    std::string error;
    EXPECT_FALSE(SoundFile::Decode(mixer, GetParam().bytes, "x.ogg", error));
    EXPECT_EQ(error, "x.ogg: not a whole Ogg file (" + GetParam().problem + ")");
}

// Must stay below kSounds: objects at namespace scope are initialised in the order they stand in
// the file, and this one reads through that path.
const std::string kClick = kl::test::ReadBytes(kSounds / "Click.ogg");

// CutAtAPage drops exactly the last page, so what remains is made of whole pages with valid CRCs
// and only the missing end-of-stream flag gives it away. OtherVersion also breaks the CRC, yet the
// version is what must be reported, so that check has to come first.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedOgg,
    ::testing::Values(
        Damage{"Empty", "", "the file is empty"},
        Damage{"NotOgg", "RIFF....WAVEfmt and so on", "no Ogg signature"},
        Damage{"CutCapture", "Og", "cut inside the page header at byte 0"},
        Damage{"CutHeader", kClick.substr(0, 20), "cut inside the page header at byte 0"},
        Damage{"CutPage", kClick.substr(0, 40), "cut inside the page at byte 0"},
        Damage{"CutAtAPage", kClick.substr(0, PageStarts(kClick).back()),
               "the last page ends no stream"},
        Damage{"FlippedByte", Changed(40, 'x'), "the page at byte 0 fails its CRC"},
        Damage{"FlippedLastByte", Changed(kClick.size() - 1, '\x7f'),
               "the page at byte " + std::to_string(PageStarts(kClick).back()) + " fails its CRC"},
        Damage{"OtherVersion", Changed(4, '\1'), "the page at byte 0 is of Ogg version 1"},
        Damage{"FirstPageBeginsNoStream", FirstPageFlags(0), "the first page begins no stream"},
        Damage{"TrailingBytes", kClick + "junk",
               "no page at byte " + std::to_string(kClick.size())}),
    [](const auto& info) { return std::string(info.param.name); });

// The game's own path: a cut clip is one log line as an effect and one as music, naming the
// file, and plays nothing.
TEST_F(SoundFileTest, TheGameLoadsNoCutClipAndSaysWhichFileAndWhy) {
    const kl::test::TempDir temp;
    const fs::path& dir = temp.Path();
    const std::string whole = kl::test::ReadBytes(kSounds / "MenuMusic.ogg");
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the backend looks for them.
    std::ofstream(dir / "Cut.ogg", std::ios::binary) << whole.substr(0, whole.size() / 2);
    kl::MixerAudio::Options o;
    o.soundsDir = dir;
    o.log = &log;
    o.output = kl::MixerAudio::Output::Dummy;
    // The fixture's backend is closed first, so that two are never open at once.
    audio.reset();
    audio = std::make_unique<kl::MixerAudio>(o);
    EXPECT_FALSE(audio->LoadEffect("Cut"));
    EXPECT_FALSE(audio->LoadMusic("Cut"));
    audio->PlayMusic("Cut", true);
    EXPECT_FALSE(audio->MusicPlaying());
    // PlayMusic asks for the same clip after LoadMusic has failed, yet adds no third line.
    ASSERT_EQ(log.Lines().size(), 2u);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.rfind("audio: cannot load sound file " + (dir / "Cut.ogg").string() +
                                 ": not a whole Ogg file (cut inside the page at byte ",
                             0),
                  0u)
            << line;
    // The temporary folder is local and goes before the fixture's members, so the backend using it
    // is closed by hand first.
    audio.reset();
}

}  // namespace
