#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace kl {

// Every SDL_mixer function the engine calls, named without its Mix_ prefix: one list for the
// table, its loading and its test. (Mix_GetError is SDL_GetError.)
#define KL_MIXER_FUNCTIONS(X) \
    X(OpenAudioDevice)        \
    X(Init)                   \
    X(AllocateChannels)       \
    X(CloseAudio)             \
    X(HaltChannel)            \
    X(HaltMusic)              \
    X(LoadWAV_RW)             \
    X(QuerySpec)              \
    X(QuickLoad_RAW)          \
    X(LoadMUSType_RW)         \
    X(LoadMUS_RW)             \
    X(PlayChannelTimed)       \
    X(PlayMusic)              \
    X(PlayingMusic)           \
    X(Playing)                \
    X(MasterVolume)           \
    X(VolumeMusic)            \
    X(FreeChunk)              \
    X(FreeMusic)

/// SDL_mixer as the engine reaches it. On the desktop the library is loaded when sound first
/// opens, not with the program: its decoders bring a dozen more libraries whose loading would
/// come before the first picture, and a simulated run never opens sound at all. Where the build
/// links it (the phone) the table points at the linked functions.
struct MixerLibrary {
#define KL_MIXER_ENTRY(name) decltype(&::Mix_##name) name = nullptr;
    KL_MIXER_FUNCTIONS(KL_MIXER_ENTRY)
#undef KL_MIXER_ENTRY

    /// The name the library is loaded by.
    static const char* const kSoname;

    /// The process's one table, loaded by the first call from whichever thread; nullptr when
    /// the library or one of its functions is missing, and then `why` names it.
    static const MixerLibrary* Get(std::string* why = nullptr);

    /// What keeps `soname` from giving a whole table, empty when nothing does. Loads it on its
    /// own and lets it go again: the process's table is kSoname's, this only says whether
    /// another name would load (a library that is not there, in the tests).
    static std::string LoadError(const char* soname);
};

}  // namespace kl
