/*
 * Checks that the SDL_mixer the engine loads at run time is the very copy this program links, and
 * that a library it cannot use gives silence and one log line. The first test compares addresses,
 * the second compares device state: the engine opens the device and direct Mix_ calls read it
 * back. The parameterized test opens audio with unusable sonames, then with the default library.
 * The mixer's device is state of the whole process, so the audio objects are locals that end with
 * their test or loop pass.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/MixerAudio.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/SilentAudio.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSounds = fs::path(KL_TEST_ASSETS_DIR) / "sounds";

// The options hold the log by address, so the caller's log has to outlive the audio object made
// from them; the tests declare it first for that reason.
kl::MixerAudio::Options DummyOptions(kl::Log& log, const std::string& library = {}) {
    kl::MixerAudio::Options o;
    o.soundsDir = kSounds;
    o.log = &log;
    o.output = kl::MixerAudio::Output::Dummy;
    o.mixerLibrary = library;
    return o;
}

struct Entry {
    std::string name;
    const void* address;
};

// Expands the engine's own function list, so a function added there is checked here without an
// edit. A list item QuerySpec becomes the entry named "Mix_QuerySpec" with the address held in the
// table's QuerySpec member.
std::vector<Entry> Entries(const kl::MixerLibrary& mixer) {
    std::vector<Entry> entries;
#define KL_MIXER_LIST(name) \
    entries.push_back({"Mix_" #name, reinterpret_cast<const void*>(mixer.name)});
    KL_MIXER_FUNCTIONS(KL_MIXER_LIST)
#undef KL_MIXER_LIST
    return entries;
}

// The tests link SDL_mixer and call it directly; the engine loads it by soname. Both must be
// the one library, or the tests would read a mixer the engine never touched.
TEST(MixerLibrary, IsTheLibraryTheProgramLinksWithEveryEntrySet) {
    std::string why;
    const kl::MixerLibrary* mixer = kl::MixerLibrary::Get(&why);
    ASSERT_NE(mixer, nullptr) << why;
    EXPECT_EQ(kl::MixerLibrary::Get(), mixer) << "one table per process";
    // RTLD_NOLOAD gives a handle only when the library is already in the process; it does not
    // bring in another copy.
    EXPECT_NE(dlopen(kl::MixerLibrary::kSoname, RTLD_LAZY | RTLD_NOLOAD), nullptr)
        << kl::MixerLibrary::kSoname << " is not the library this program links";

    // dladdr returns zero on failure. dli_fbase is the address where the object holding a symbol
    // was loaded, so equal bases mean the same loaded copy, which comparing file names would not
    // prove.
    Dl_info linked{};
    ASSERT_NE(dladdr(reinterpret_cast<const void*>(&Mix_QuerySpec), &linked), 0);
    for (const auto& entry : Entries(*mixer)) {
        SCOPED_TRACE(entry.name);
        ASSERT_NE(entry.address, nullptr);
        Dl_info info{};
        ASSERT_NE(dladdr(entry.address, &info), 0);
        EXPECT_EQ(info.dli_fbase, linked.dli_fbase) << info.dli_fname << " / " << linked.dli_fname;
    }
}

TEST(MixerLibrary, OpenedThroughTheTableIsWhatTheDirectCallsSee) {
    kl::Log log{kl::Log::Sink{}};
    kl::MixerAudio audio(DummyOptions(log));
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns how often the device has been opened, and zero when it is closed.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "the device the engine opened";
    EXPECT_EQ(rate, kl::MixerAudio::kRate);
    EXPECT_EQ(channels, 1);
    // An argument of -1 asks for the number of channels without changing it.
    EXPECT_EQ(Mix_AllocateChannels(-1), kl::MixerAudio::kChannels);
    audio.PlayOneShot("Cheer", 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

struct BadLibrary {
    const char* name;
    const char* soname;
    const char* says;  // what the log line tells beside the name
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const BadLibrary& c, std::ostream* os) {
    *os << c.name;
}

class BadLibraries : public ::testing::TestWithParam<BadLibrary> {};

TEST_P(BadLibraries, GiveSilenceAndOneLineNamingTheLibrary) {
    kl::Log log{kl::Log::Sink{}};
    auto audio = kl::MixerAudio::OpenOrSilent(DummyOptions(log, GetParam().soname));
    ASSERT_NE(audio, nullptr);
    // OpenOrSilent returns a common base type, so the cast is what tells the silent fallback from
    // real audio.
    EXPECT_NE(dynamic_cast<kl::SilentAudio*>(audio.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test.
    EXPECT_EQ(line.rfind("audio: cannot load SDL_mixer (", 0), 0u) << line;
    EXPECT_NE(line.find(GetParam().soname), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
    EXPECT_NE(line.find("runs silent"), std::string::npos) << line;
    // No result is checked: callers use the silent object like a real one, so it has to accept
    // both calls without failing.
    audio->PlayOneShot("Click", 1.0f);
    audio->PlayMusic("MenuMusic", true);
    EXPECT_FALSE(kl::MixerLibrary::LoadError(GetParam().soname).empty());

    // The process's own library is untouched by the failed try; its opening is a line only
    // when asked for (a window's sound, which opens after the first picture).
    for (const bool report : {false, true}) {
        SCOPED_TRACE(report ? "reported" : "quiet");
        kl::Log after{kl::Log::Sink{}};
        auto options = DummyOptions(after);
        options.reportOpen = report;
        auto real = kl::MixerAudio::OpenOrSilent(options);
        EXPECT_NE(dynamic_cast<kl::MixerAudio*>(real.get()), nullptr);
        ASSERT_EQ(after.Lines().size(), report ? 1u : 0u);
        if (report) {
            EXPECT_EQ(after.Lines()[0], std::string("audio: sound open through ") +
                                            kl::MixerLibrary::kSoname +
                                            " at 22050 Hz, 1 channel(s)");
        }
    }
}

// The two cases fail at different steps: opening the library, and looking up a function in one
// that did open. GoogleTest builds test names from the returned strings, so they must be unique
// and free of spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Names, BadLibraries,
    ::testing::Values(BadLibrary{"Missing", "libkl-no-such-mixer.so.0", "Failed loading"},
                      // SDL itself loads, but has none of the mixer's functions
                      BadLibrary{"NotTheMixer", "libSDL2-2.0.so.0", "has no Mix_OpenAudioDevice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
