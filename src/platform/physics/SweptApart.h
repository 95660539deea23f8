#pragma once

// A cheap test that lets the world step skip b2TimeOfImpact where its answer is already known.
//
// Box2D's swept collision asks b2TimeOfImpact about every contact of a moving body with a
// static one, every step, and nearly all of them are a character standing on the grass or the
// ball lying near a wall: no impact. That call (a GJK distance, a separating axis and a root
// search) was a sixth of a simulated match. SweptApart bounds the two shapes along one axis
// over the whole step: if their cores stay farther apart than the distance at which
// b2TimeOfImpact starts to report a touch, with a quarter of a linear slop to spare for
// rounding, its answer would be "no impact" (the time of impact stays 1), and the caller
// takes that answer without asking. Where the bound is not clear the full test runs, so a
// match plays exactly as without it.
//
// The static Box2D built from Debian's source calls it from b2World::SolveTOI
// (cmake/Box2dFromDebianSource.cmake); Box2D's own sources are C++11, so this header is too.

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <box2d/b2_time_of_impact.h>

namespace kl {
namespace sweep {

// The proxy's vertices about the sweep's centre of mass, turned as at the sweep's end; an
// unturned body (most of them: the characters never turn, the pitch never moves) skips the
// sine and cosine.
inline b2Vec2 Arm(const b2DistanceProxy& proxy, const b2Sweep& sweep, int32 i) {
    const b2Vec2 arm = proxy.m_vertices[i] - sweep.localCenter;
    return sweep.a == 0.0f ? arm : b2Mul(b2Rot(sweep.a), arm);
}

// How far the proxy's farthest vertex lies from the sweep's centre of mass: a turning shape
// stays within it.
inline float TurnRadius(const b2DistanceProxy& proxy, const b2Sweep& sweep) {
    float radius = 0.0f;
    for (int32 i = 0; i < proxy.m_count; ++i)
        radius = b2Max(radius, b2Distance(proxy.m_vertices[i], sweep.localCenter));
    return radius;
}

// The farthest a proxy's core reaches along the unit axis n at any time of its sweep. Without
// a turn the shape only slides between the two ends; with one, each vertex stays within its
// distance from the centre of mass.
inline float Reach(const b2DistanceProxy& proxy, const b2Sweep& sweep, const b2Vec2& n) {
    const float along = b2Max(b2Dot(n, sweep.c0), b2Dot(n, sweep.c));
    if (sweep.a0 != sweep.a) return along + TurnRadius(proxy, sweep);
    float best = -b2_maxFloat;
    for (int32 i = 0; i < proxy.m_count; ++i)
        best = b2Max(best, b2Dot(n, Arm(proxy, sweep, i)));
    return along + best;
}

// The box the proxy's core stays in over its sweep: Reach along both world axes both ways.
inline b2AABB Box(const b2DistanceProxy& proxy, const b2Sweep& sweep) {
    b2AABB box;
    box.lowerBound = b2Min(sweep.c0, sweep.c);
    box.upperBound = b2Max(sweep.c0, sweep.c);
    b2Vec2 low(b2_maxFloat, b2_maxFloat);
    b2Vec2 high(-b2_maxFloat, -b2_maxFloat);
    if (sweep.a0 == sweep.a) {
        for (int32 i = 0; i < proxy.m_count; ++i) {
            const b2Vec2 arm = Arm(proxy, sweep, i);
            low = b2Min(low, arm);
            high = b2Max(high, arm);
        }
    } else {
        const float radius = TurnRadius(proxy, sweep);
        low.Set(-radius, -radius);
        high.Set(radius, radius);
    }
    box.lowerBound += low;
    box.upperBound += high;
    return box;
}

// How far apart A's and B's cores stay along n (pointing from A to B) over the sweeps.
inline float Gap(const b2TOIInput& in, const b2Vec2& n) {
    return -Reach(in.proxyB, in.sweepB, -n) - Reach(in.proxyA, in.sweepA, n);
}

// How far apart the cores stay along the world axis that parts them most.
inline float BoxGap(const b2TOIInput& in) {
    const b2AABB a = Box(in.proxyA, in.sweepA);
    const b2AABB b = Box(in.proxyB, in.sweepB);
    const b2Vec2 ab = b.lowerBound - a.upperBound;
    const b2Vec2 ba = a.lowerBound - b.upperBound;
    return b2Max(b2Max(ab.x, ab.y), b2Max(ba.x, ba.y));
}

// The gap the cores must keep over the step for b2TimeOfImpact to find no touch: its own
// touching distance and tolerance, plus as much again to spare for rounding.
inline float Clear(const b2TOIInput& in) {
    const float totalRadius = in.proxyA.m_radius + in.proxyB.m_radius;
    const float target = b2Max(b2_linearSlop, totalRadius - 3.0f * b2_linearSlop);
    return target + 0.5f * b2_linearSlop;
}

}  // namespace sweep

// Whether b2TimeOfImpact(in) would find no impact, known without running it: the cores stay
// apart along the contact's normal (a touching contact) or along a world axis (one whose
// boxes only overlap). False means "ask b2TimeOfImpact", never "they touch".
inline bool SweptApart(const b2TOIInput& in, const b2Contact& contact) {
    const float clear = sweep::Clear(in);
    const b2Manifold& m = *contact.GetManifold();
    if (m.pointCount == 0) {
        // No points: the manifold's normal is not kept, so try the world's axes both ways.
        return sweep::BoxGap(in) > clear;
    }
    const b2Transform& xfA = contact.GetFixtureA()->GetBody()->GetTransform();
    const b2Transform& xfB = contact.GetFixtureB()->GetBody()->GetTransform();
    b2Vec2 n;
    switch (m.type) {
        case b2Manifold::e_circles:
            n = b2Mul(xfB, m.points[0].localPoint) - b2Mul(xfA, m.localPoint);
            if (n.Normalize() < b2_epsilon) return false;
            break;
        case b2Manifold::e_faceA:
            n = b2Mul(xfA.q, m.localNormal);
            break;
        default:
            n = -b2Mul(xfB.q, m.localNormal);
            break;
    }
    return sweep::Gap(in, n) > clear;
}

}  // namespace kl
