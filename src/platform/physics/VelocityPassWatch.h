#pragma once

// Tells b2Island::Solve when its velocity passes have settled, so it can stop early.
//
// Each step runs eight velocity passes over every island's contacts. A pass reads only the
// island's velocities and each contact point's accumulated impulses (and constants fixed for
// the step), and writes only those. So once a whole pass leaves all of them exactly as they
// were, bit for bit, every pass after it would compute the very same numbers again: the rest
// can be skipped with the same result. In a match the characters stand or run on the grass
// and the ball rolls or flies alone, and four passes in five find nothing left to change.
// Joints keep impulses of their own that this does not see, so an island with joints runs
// every pass, as does one too large for the watch's buffers.
//
// Used only by the copy of Box2D's b2_island.cpp that the static Box2D built from Debian's
// source compiles (cmake/Box2dFromDebianSource.cmake), after Box2D's private headers; C++11.

#include <cstring>

#include "box2d/b2_time_step.h"
#include "dynamics/b2_contact_solver.h"

namespace kl {

class VelocityPassWatch {
public:
    VelocityPassWatch(const b2ContactSolver& solver, int32 bodyCount, int32 jointCount)
        : m_Solver(solver), m_Bodies(bodyCount) {
        int32 points = 0;
        for (int32 i = 0; i < solver.m_count; ++i)
            points += solver.m_velocityConstraints[i].pointCount;
        m_On = jointCount == 0 && bodyCount <= kBodies && points <= kPoints;
    }

    // Notes the state a pass starts from.
    void Before() {
        if (!m_On) return;
        std::memcpy(m_Velocities, m_Solver.m_velocities, sizeof(b2Velocity) * m_Bodies);
        float* impulse = m_Impulses;
        for (int32 i = 0; i < m_Solver.m_count; ++i) {
            const b2ContactVelocityConstraint& vc = m_Solver.m_velocityConstraints[i];
            for (int32 j = 0; j < vc.pointCount; ++j) {
                *impulse++ = vc.points[j].normalImpulse;
                *impulse++ = vc.points[j].tangentImpulse;
            }
        }
    }

    // Whether the pass since Before() left every velocity and impulse bit for bit as it was.
    bool Settled() const {
        if (!m_On) return false;
        if (std::memcmp(m_Velocities, m_Solver.m_velocities, sizeof(b2Velocity) * m_Bodies) != 0)
            return false;
        const float* impulse = m_Impulses;
        for (int32 i = 0; i < m_Solver.m_count; ++i) {
            const b2ContactVelocityConstraint& vc = m_Solver.m_velocityConstraints[i];
            for (int32 j = 0; j < vc.pointCount; ++j) {
                if (std::memcmp(impulse++, &vc.points[j].normalImpulse, sizeof(float)) != 0 ||
                    std::memcmp(impulse++, &vc.points[j].tangentImpulse, sizeof(float)) != 0)
                    return false;
            }
        }
        return true;
    }

private:
    static const int32 kBodies = 16;
    static const int32 kPoints = 32;

    const b2ContactSolver& m_Solver;
    int32 m_Bodies;
    bool m_On = false;
    b2Velocity m_Velocities[kBodies];
    float m_Impulses[2 * kPoints];
};

}  // namespace kl
