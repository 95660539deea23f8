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

#include <cstdint>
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
        std::uint32_t* bits = m_Bits;
        for (int32 i = 0; i < m_Bodies; ++i) {
            const b2Velocity& v = m_Solver.m_velocities[i];
            *bits++ = Bits(v.v.x);
            *bits++ = Bits(v.v.y);
            *bits++ = Bits(v.w);
        }
        for (int32 i = 0; i < m_Solver.m_count; ++i) {
            const b2ContactVelocityConstraint& vc = m_Solver.m_velocityConstraints[i];
            for (int32 j = 0; j < vc.pointCount; ++j) {
                *bits++ = Bits(vc.points[j].normalImpulse);
                *bits++ = Bits(vc.points[j].tangentImpulse);
            }
        }
    }

    // Whether the pass since Before() left every velocity and impulse bit for bit as it was.
    bool Settled() const {
        if (!m_On) return false;
        const std::uint32_t* bits = m_Bits;
        std::uint32_t changed = 0;
        for (int32 i = 0; i < m_Bodies; ++i) {
            const b2Velocity& v = m_Solver.m_velocities[i];
            changed |= *bits++ ^ Bits(v.v.x);
            changed |= *bits++ ^ Bits(v.v.y);
            changed |= *bits++ ^ Bits(v.w);
        }
        if (changed != 0) return false;  // the usual answer: no need to look at impulses
        for (int32 i = 0; i < m_Solver.m_count; ++i) {
            const b2ContactVelocityConstraint& vc = m_Solver.m_velocityConstraints[i];
            for (int32 j = 0; j < vc.pointCount; ++j) {
                changed |= *bits++ ^ Bits(vc.points[j].normalImpulse);
                changed |= *bits++ ^ Bits(vc.points[j].tangentImpulse);
            }
        }
        return changed == 0;
    }

private:
    // A float's bits: -0 and +0 differ, as two NaNs may.
    static std::uint32_t Bits(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits;
    }

    static const int32 kBodies = 16;
    static const int32 kPoints = 32;

    const b2ContactSolver& m_Solver;
    int32 m_Bodies;
    bool m_On = false;
    std::uint32_t m_Bits[3 * kBodies + 2 * kPoints];
};

}  // namespace kl
