#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kl {
class SettingsStore;
}

namespace Brivo::Kickline::App {

/// The OpenGL probe's answer kept in the player's settings, so a later start on the same
/// display skips the probe (a child process: the longest step before the first picture).
/// The answer is tied to what it depends on (the video driver, the display, the requested SDL
/// render driver, the OpenGL driver overrides, the SDL version) and asked again once it is a
/// week old, so a driver installed since is found. Entries that do not read back as written
/// count as none.
class OpenGlProbeMemory {
public:
    /// Reads an environment variable; null when unset.
    using Environment = std::function<const char*(const char*)>;

    static constexpr int kKeepDays = 7;

    /// What the answer depends on, as one line.
    static std::string KeyFor(const Environment& environment, const std::string& sdlVersion);
    /// Days since 1970-01-01 (UTC) now.
    static int Today();

    OpenGlProbeMemory(kl::SettingsStore& store, std::string key, int today);

    /// The remembered OpenGL renderer name ("" for a renderer that is not OpenGL); nullopt when
    /// none is remembered for this key, it is too old, or it is unreadable.
    std::optional<std::string> Recall() const;
    /// Keeps `name` for this key and saves the settings; false when they cannot be saved.
    bool Remember(const std::string& name);

private:
    kl::SettingsStore& m_Store;
    std::string m_Key;
    int m_Today;
};

}  // namespace Brivo::Kickline::App
