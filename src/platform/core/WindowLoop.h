#pragma once

#include <functional>

namespace kl {

class Engine;
class FramePacer;

/// A window's frame loop. Frames are paced by a FramePacer (which sleeps where vsync does not
/// hold presenting back); after a still frame (Engine::LastFrameStill: nothing changed, so
/// nothing was drawn) it waits for an event, at most kIdleWait, before running the next one.
/// A still menu or a paused match then costs a frame's updates four times a second.
class WindowLoop {
public:
    static constexpr double kIdleWait = 0.25;
    /// Waits until an event arrives or `seconds` pass.
    using WaitForEvent = std::function<void(double seconds)>;

    /// Turns on the engine's skipping of still frames.
    WindowLoop(Engine& engine, FramePacer& pacer, WaitForEvent wait);

    /// One turn: the wait after a still frame, the pacer's wait, then the frame.
    void Step();
    /// Steps until the engine is asked to quit.
    void Run();

private:
    Engine& m_Engine;
    FramePacer& m_Pacer;
    WaitForEvent m_Wait;
};

}  // namespace kl
