#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Brivo::Kickline::App {

/// Whether a window run has a screen to show on. With no display to reach SDL falls back to a
/// video driver that draws nowhere ("offscreen"), and the game would play on with nothing to
/// see. A driver named in SDL_VIDEODRIVER is taken as asked for: tests and CI ask for "dummy".
class DisplayCheck {
public:
    /// Reads an environment variable; null when it is not set.
    using Environment = std::function<const char*(const char*)>;

    explicit DisplayCheck(Environment environment);

    /// Before SDL starts, for a desktop Linux build (X11 and Wayland): the problem when neither
    /// DISPLAY nor WAYLAND_DISPLAY is set and SDL_VIDEODRIVER names no driver; else empty.
    std::string BeforeStart() const;
    /// With SDL's video running on `driver`: the problem when that driver shows nothing and was
    /// not asked for; else empty.
    std::string Started(std::string_view driver) const;

private:
    bool IsSet(const char* name) const;

    Environment m_Environment;
};

}  // namespace Brivo::Kickline::App
