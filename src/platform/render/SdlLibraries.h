#pragma once

namespace kl {

/// Keeps the SDL parts drawing needs initialised for its lifetime: SDL_image (PNG), SDL_ttf and,
/// for a window, SDL's video and events. Each part counts its users, so several may coexist.
/// Throws std::runtime_error when a part cannot start.
class SdlLibraries {
public:
    explicit SdlLibraries(bool video);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    bool m_Video;
};

}  // namespace kl
