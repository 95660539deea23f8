#include "platform/core/FramePacer.h"

#include <utility>

namespace kl {

FramePacer::FramePacer(double hz, Clock now, Sleep sleep)
    : m_Period(1.0 / (hz > 0.0 ? hz : 60.0)), m_Now(std::move(now)), m_Sleep(std::move(sleep)) {}

double FramePacer::NextFrame() {
    double now = m_Now();
    if (m_Due < 0.0) {
        m_Due = now;
    } else if (now < m_Due) {
        m_Sleep(m_Due - now);
        now = m_Now();
    }
    // A frame that ran more than a period late starts a new schedule from now.
    m_Due = now - m_Due > m_Period ? now + m_Period : m_Due + m_Period;
    const double dt = m_LastStart < 0.0 ? 0.0 : now - m_LastStart;
    m_LastStart = now;
    return dt;
}

}  // namespace kl
