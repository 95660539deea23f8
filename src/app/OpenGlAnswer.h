#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "app/OpenGlProbeMemory.h"

namespace kl {
class Log;
class SettingsStore;
}  // namespace kl

namespace Brivo::Kickline::App {

/// The OpenGL renderer's name a window's Auto renderer choice needs: remembered from an earlier
/// start on this display, else asked of a child process as soon as the profile is read, so the
/// probe overlaps the rest of start-up (the sound).
class OpenGlAnswer {
public:
    /// Recalls the name kept in `store`, else starts the probe. Not called: no answer, and the
    /// renderer asks its own window when it needs one.
    void Ask(kl::SettingsStore& store, kl::Log& log);
    /// For SdlRenderer::Options::probeOpenGl: the name, waiting for the probe if need be; empty
    /// when not asked.
    std::function<std::optional<std::string>()> Source() const;
    /// Keeps a probe's name for the next start once it has come. A failed probe is not kept:
    /// it is tried again next time.
    void KeepIfAnswered(kl::Log& log);

private:
    std::optional<OpenGlProbeMemory> m_Memory;
    std::optional<std::string> m_Remembered;
    std::shared_future<std::optional<std::string>> m_Probe;  // invalid: not probed
};

}  // namespace Brivo::Kickline::App
