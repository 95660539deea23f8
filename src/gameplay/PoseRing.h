#pragma once

#include <array>
#include <deque>

#include "gameplay/CharacterBody.h"
#include "platform/core/Vec.h"

namespace Brivo::Kickline::Gameplay {

/// The last few seconds of what the pitch looked like, frame by frame: where the ball and both
/// characters were, their angles, the way each faced and each figure's pose. Only read back to
/// be shown (a goal replay); nothing here steers the match.
class PoseRing {
public:
    struct Body {
        kl::Vec3 position{};
        float rotation = 0.0f;
        /// The x scale of the figure: -1 faces left.
        float facing = 1.0f;
        CharacterBody::Pose pose{};
    };
    struct Snapshot {
        /// The match clock (scaled seconds) at the end of the frame.
        double time = 0.0;
        Body ball;
        std::array<Body, 2> players;
    };

    /// Keeps `seconds` of snapshots behind the newest.
    explicit PoseRing(double seconds) : m_Keep(seconds) {}

    /// A frame's snapshot; one no later than the newest replaces it (the clock stood still).
    void Push(const Snapshot& s);
    void Clear() { m_Snapshots.clear(); }
    bool Empty() const { return m_Snapshots.empty(); }
    double Oldest() const { return m_Snapshots.empty() ? 0.0 : m_Snapshots.front().time; }
    double Newest() const { return m_Snapshots.empty() ? 0.0 : m_Snapshots.back().time; }
    /// The pitch at `time`, eased between the two snapshots around it; before the oldest the
    /// oldest, after the newest the newest. Empty ring: a default snapshot.
    Snapshot At(double time) const;

private:
    double m_Keep;
    std::deque<Snapshot> m_Snapshots;
};

}  // namespace Brivo::Kickline::Gameplay
