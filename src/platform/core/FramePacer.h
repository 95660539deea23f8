#pragma once

#include <functional>

namespace kl {

/// Paces a window's frames to the display's refresh rate. Where vsync holds presenting back,
/// frames already arrive a period apart and the pacer never waits; where it does not (virtual
/// displays, many desktop drivers), the pacer sleeps out the rest of each period instead of
/// letting the loop spin a core. Deadlines advance by whole periods, so frames stay evenly
/// spaced; after a long stall the schedule restarts rather than rushing to catch up.
class FramePacer {
public:
    using Clock = std::function<double()>;      ///< seconds, monotonic
    using Sleep = std::function<void(double)>;  ///< sleeps about that many seconds

    /// `hz` 0 or less (unknown) paces at 60.
    FramePacer(double hz, Clock now, Sleep sleep);

    /// Waits until the next frame is due and returns the time since the previous frame began
    /// (0 for the first).
    double NextFrame();

    double Period() const { return m_Period; }

private:
    double m_Period;
    Clock m_Now;
    Sleep m_Sleep;
    double m_Due = -1.0;
    double m_LastStart = -1.0;
};

}  // namespace kl
