/*
 * Adds the object's position as a timed point only when it has moved, then drops points older than
 * `lifetime`, oldest first.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Context.h"
#include "platform/core/Object.h"

namespace kl {

void TrailRenderer::LateUpdate() {
    const double now = Ctx().time().time;
    const Vec3 p = GetObject().Position();
    if (m_Points.empty() || !(m_Points.back().position == p)) m_Points.push_back({p, now});
    while (!m_Points.empty() && now - m_Points.front().time > lifetime)
        m_Points.pop_front();
}

}  // namespace kl
