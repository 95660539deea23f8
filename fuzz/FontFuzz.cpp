// Font files as the game opens and draws them: any bytes are a font that draws a line of text,
// or one error naming the file; never a hang or a fault.
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/FontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = TTF_Init() == 0;
    if (!started || size > 1u << 24) return 0;
    std::string error;
    const kl::UniqueFont font =
        kl::FontFile::Open(SDL_RWFromConstMem(data, static_cast<int>(size)), "fuzz.ttf", 18, error);
    if (!font) {
        if (error.rfind("fuzz.ttf: ", 0) != 0) std::abort();
        return 0;
    }
    // English and display-ready Persian, as the menus draw them.
    const kl::UniqueSurface text(TTF_RenderUTF8_Blended_Wrapped(
        font.get(), "Kickline 2022 \xef\xba\x8e\xef\xbb\xb3\xef\xba\x8d", {255, 255, 255, 255},
        200));
    return 0;
}
