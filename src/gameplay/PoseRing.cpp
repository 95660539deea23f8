/*
 * Stores timed snapshots in a queue, oldest first, and rebuilds the pitch for a requested moment
 * by blending the two neighbours. Pushing trims the old end, while reading changes nothing, so
 * playback can ask for times in any order.
 */
#include "gameplay/PoseRing.h"

#include <algorithm>

namespace Brivo::Kickline::Gameplay {
namespace {

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

PoseRing::Body Mix(const PoseRing::Body& a, const PoseRing::Body& b, float t) {
    PoseRing::Body out;
    out.position = a.position + (b.position - a.position) * t;
    out.rotation = Mix(a.rotation, b.rotation, t);
    // A turn is a flip, not a squeeze: the nearer snapshot decides.
    out.facing = t < 0.5f ? a.facing : b.facing;
    out.pose.nearLeg = Mix(a.pose.nearLeg, b.pose.nearLeg, t);
    out.pose.farLeg = Mix(a.pose.farLeg, b.pose.farLeg, t);
    out.pose.nearArm = Mix(a.pose.nearArm, b.pose.nearArm, t);
    out.pose.farArm = Mix(a.pose.farArm, b.pose.farArm, t);
    out.pose.lean = Mix(a.pose.lean, b.pose.lean, t);
    out.pose.bob = Mix(a.pose.bob, b.pose.bob, t);
    return out;
}

}  // namespace

void PoseRing::Push(const Snapshot& s) {
    if (!m_Snapshots.empty() && s.time <= m_Snapshots.back().time) m_Snapshots.pop_back();
    m_Snapshots.push_back(s);
    // Tests the second entry, not the first, so one snapshot at or before the cutoff stays and the
    // whole window can be blended. Keeping 5 seconds with a push at 6.5, the entry at 1 survives
    // while 2 is next.
    while (m_Snapshots.size() > 1 && m_Snapshots[1].time <= s.time - m_Keep)
        m_Snapshots.pop_front();
}

PoseRing::Snapshot PoseRing::At(double time) const {
    if (m_Snapshots.empty()) return {};
    if (time <= m_Snapshots.front().time) return m_Snapshots.front();
    if (time >= m_Snapshots.back().time) return m_Snapshots.back();
    const auto after = std::upper_bound(m_Snapshots.begin(), m_Snapshots.end(), time,
                                        [](double t, const Snapshot& s) { return t < s.time; });
    // The two early returns leave a time strictly inside the range, so both neighbours exist and
    // the divisor is above zero. Time 2.1 between 2.0 and 2.4 gives 0.25.
    const Snapshot& b = *after;
    const Snapshot& a = *(after - 1);
    const auto t = static_cast<float>((time - a.time) / (b.time - a.time));
    Snapshot out;
    out.time = time;
    out.ball = Mix(a.ball, b.ball, t);
    for (std::size_t i = 0; i < out.players.size(); ++i)
        out.players[i] = Mix(a.players[i], b.players[i], t);
    return out;
}

}  // namespace Brivo::Kickline::Gameplay
