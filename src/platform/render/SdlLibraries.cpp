#include "platform/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace kl {

SdlLibraries::SdlLibraries(bool video) : m_Video(video) {
    if (m_Video && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        const std::string why = TTF_GetError();
        if (m_Video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot start SDL_ttf: " + why);
    }
    // A failure here shows at the first load. IMG_Quit is left to the process's end: it does
    // not count its users, so one renderer quitting would unload PNG for another.
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    if (m_Video) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace kl
