/*
 * Turns the environment, and later the driver SDL picked, into either an empty string or a message
 * that ends in the same advice.
 */
#include "app/DisplayCheck.h"

#include <utility>

namespace Brivo::Kickline::App {
namespace {

constexpr const char* kWhatToDo =
    ": run with --headless to play without a window, or set SDL_VIDEODRIVER to the video driver "
    "to use";

}  // namespace

DisplayCheck::DisplayCheck(Environment environment) : m_Environment(std::move(environment)) {}

bool DisplayCheck::IsSet(const char* name) const {
    const char* value = m_Environment(name);
    // A variable set to nothing counts as unset, so DISPLAY="" alone still reports a problem.
    return value && *value;
}

std::string DisplayCheck::BeforeStart() const {
    if (IsSet("SDL_VIDEODRIVER") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) return {};
    return std::string("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)") + kWhatToDo;
}

std::string DisplayCheck::Started(std::string_view driver) const {
    // "offscreen" with SDL_VIDEODRIVER unset is reported; "dummy" with SDL_VIDEODRIVER=dummy
    // passes, as does "x11" either way.
    if (IsSet("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return {};
    return "no display found (SDL fell back to its \"" + std::string(driver) +
           "\" video driver, which shows nothing)" + kWhatToDo;
}

}  // namespace Brivo::Kickline::App
