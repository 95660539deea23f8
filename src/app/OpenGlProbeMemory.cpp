/*
 * Keeps one OpenGL probe answer in three settings entries and decides whether it still applies.
 * KeyFor and Today supply the key and day the constructor takes; Recall compares them with the
 * stored ones, and Remember overwrites the three entries together.
 */
#include "app/OpenGlProbeMemory.h"

#include <chrono>

#include "platform/store/SettingsStore.h"

namespace Brivo::Kickline::App {
namespace {

constexpr const char* kKeyKey = "render.openGlProbe.key";
constexpr const char* kNameKey = "render.openGlProbe.name";
constexpr const char* kDayKey = "render.openGlProbe.day";

}  // namespace

std::string OpenGlProbeMemory::KeyFor(const Environment& environment,
                                      const std::string& sdlVersion) {
    std::string key = "sdl " + sdlVersion;
    // The variables that choose the display and the OpenGL driver behind it.
    for (const char* name :
         {"SDL_VIDEODRIVER", "SDL_VIDEO_X11_VISUALID", "DISPLAY", "WAYLAND_DISPLAY",
          "SDL_RENDER_DRIVER", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
          "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME", "DRI_PRIME"}) {
        // An unset variable and an empty one both add "NAME=", so they lead to the same key.
        const char* value = environment(name);
        key += ';';
        key += name;
        key += '=';
        if (value) key += value;
    }
    return key;
}

int OpenGlProbeMemory::Today() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Whole hours divided by 24 round down: 49 hours gives day 2.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(now).count() / 24);
}

OpenGlProbeMemory::OpenGlProbeMemory(kl::SettingsStore& store, std::string key, int today)
    : m_Store(store), m_Key(std::move(key)), m_Today(today) {}

std::optional<std::string> OpenGlProbeMemory::Recall() const {
    if (!m_Store.HasKey(kKeyKey) || !m_Store.HasKey(kNameKey) || !m_Store.HasKey(kDayKey))
        return std::nullopt;
    // Each read falls back to a value that cannot match when the key holds the other type.
    if (m_Store.GetString(kKeyKey, {}) != m_Key) return std::nullopt;
    const int day = m_Store.GetInt(kDayKey, -1);
    // An answer from day 100 is used up to day 106 and refused on day 107. A day later than today,
    // as after the clock was set back, is refused too.
    if (day < 0 || day > m_Today || m_Today - day >= kKeepDays) return std::nullopt;
    // Read from the stored values directly, because an empty name is a valid answer and could not
    // be told from an empty fallback.
    const auto& values = m_Store.Values();
    const auto name = values.find(kNameKey);
    if (name == values.end() || !std::holds_alternative<std::string>(name->second))
        return std::nullopt;
    return std::get<std::string>(name->second);
}

bool OpenGlProbeMemory::Remember(const std::string& name) {
    m_Store.SetString(kKeyKey, m_Key);
    m_Store.SetString(kNameKey, name);
    m_Store.SetInt(kDayKey, m_Today);
    return m_Store.Save();
}

}  // namespace Brivo::Kickline::App
