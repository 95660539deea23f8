#include "platform/audio/MixerLibrary.h"

#include <memory>

#ifndef KL_SDL_MIXER_SONAME
#define KL_SDL_MIXER_SONAME "libSDL2_mixer-2.0.so.0"
#endif

namespace kl {
namespace {

struct ObjectUnloader {
    void operator()(void* object) const { SDL_UnloadObject(object); }
};

struct LoadedLibrary {
    std::unique_ptr<void, ObjectUnloader> object;
    MixerLibrary table;
    std::string error;  // empty: every entry is set
};

LoadedLibrary Load(const char* soname) {
    LoadedLibrary loaded;
    loaded.object.reset(SDL_LoadObject(soname));
    if (!loaded.object) {
        loaded.error = SDL_GetError();  // SDL's text names the file and says what is wrong
        return loaded;
    }
#define KL_MIXER_LOAD(name)                                                                \
    if (loaded.error.empty()) {                                                            \
        loaded.table.name = reinterpret_cast<decltype(loaded.table.name)>(                 \
            SDL_LoadFunction(loaded.object.get(), "Mix_" #name));                          \
        if (!loaded.table.name) loaded.error = std::string(soname) + " has no Mix_" #name; \
    }
    KL_MIXER_FUNCTIONS(KL_MIXER_LOAD)
#undef KL_MIXER_LOAD
    return loaded;
}

}  // namespace

const char* const MixerLibrary::kSoname = KL_SDL_MIXER_SONAME;

const MixerLibrary* MixerLibrary::Get(std::string* why) {
#if KL_MIXER_AT_FIRST_USE
    // Loaded once, by whichever thread opens sound first, and never unloaded, not even as the
    // process ends: chunks and music freed late, and SDL's sound thread until the device
    // closes, run its code; and what the library and its decoders keep in their own globals
    // would, once unmapped, look to the leak checker like memory nothing holds (every
    // sanitised run failed on it at exit).
    static const LoadedLibrary loaded = [] {
        LoadedLibrary library = Load(kSoname);
        static_cast<void>(library.object.release());  // the process keeps it
        return library;
    }();
    if (loaded.error.empty()) return &loaded.table;
    if (why) *why = loaded.error;
    return nullptr;
#else
    (void)why;
    static const MixerLibrary linked = [] {
        MixerLibrary table;
#define KL_MIXER_LINK(name) table.name = &::Mix_##name;
        KL_MIXER_FUNCTIONS(KL_MIXER_LINK)
#undef KL_MIXER_LINK
        return table;
    }();
    return &linked;
#endif
}

std::string MixerLibrary::LoadError(const char* soname) {
    return Load(soname).error;
}

}  // namespace kl
