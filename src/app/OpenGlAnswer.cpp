/*
 * Gets the OpenGL renderer's name from the settings or from a probe on another thread. Ask comes
 * first and fills either m_Remembered or m_Probe; Source and KeepIfAnswered then act on whichever
 * is set.
 */
#include "app/OpenGlAnswer.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "app/OpenGlProbe.h"
#include "platform/core/Log.h"

namespace Brivo::Kickline::App {
namespace {

std::string SdlVersion() {
    SDL_version v{};
    SDL_GetVersion(&v);
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

}  // namespace

void OpenGlAnswer::Ask(kl::SettingsStore& store, kl::Log& log) {
    m_Memory.emplace(
        store,
        OpenGlProbeMemory::KeyFor([](const char* n) { return std::getenv(n); }, SdlVersion()),
        OpenGlProbeMemory::Today());
    m_Remembered = m_Memory->Recall();
    if (m_Remembered)
        log.Write("render: the OpenGL renderer here is " +
                  (m_Remembered->empty() ? std::string("not OpenGL") : *m_Remembered) +
                  ", remembered from an earlier start; not probed again");
    else
        m_Probe = std::async(std::launch::async, ProbeOpenGlInChild, CurrentEnvironment()).share();
}

std::function<std::optional<std::string>()> OpenGlAnswer::Source() const {
    // The closures hold their own copy of the name or the shared future, so they do not refer back
    // to this object.
    if (m_Remembered) return [name = *m_Remembered] { return std::optional<std::string>(name); };
    if (m_Probe.valid()) return [probe = m_Probe] { return probe.get(); };
    return {};
}

void OpenGlAnswer::KeepIfAnswered(kl::Log& log) {
    // A zero wait only polls, so a probe still running does not block the caller.
    if (!m_Probe.valid() || m_Probe.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // get() on a shared_future can be repeated, so Source's callable keeps working.
    if (const std::optional<std::string> name = m_Probe.get(); name && !m_Memory->Remember(*name))
        log.Write("render: cannot keep the OpenGL renderer's name for the next start");
}

}  // namespace Brivo::Kickline::App
