/*
 * Drives the engine frame by frame and checks for a quit request only between steps, so a step
 * under way is completed.
 */
#include "platform/core/WindowLoop.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"

namespace kl {

WindowLoop::WindowLoop(Engine& engine, FramePacer& pacer, WaitForEvent wait)
    : m_Engine(engine), m_Pacer(pacer), m_Wait(std::move(wait)) {
    m_Engine.SetSkipStillFrames(true);
}

void WindowLoop::Step() {
    // Waiting comes before NextFrame, so the pacer is asked for its step after the idle time.
    if (m_Engine.LastFrameStill()) m_Wait(kIdleWait);
    m_Engine.Frame(m_Pacer.NextFrame());
}

void WindowLoop::Run() {
    while (!m_Engine.QuitRequested())
        Step();
}

}  // namespace kl
