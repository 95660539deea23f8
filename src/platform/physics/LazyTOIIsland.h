#pragma once

// b2World::SolveTOI's island, made only when the step has an impact to solve.
//
// SolveTOI builds its island at the start of every step: five arrays taken from the world's
// stack allocator and given back at the end, though nearly every step of a match has no
// impact to solve. This stands in for that island in the static Box2D built from Debian's
// source (cmake/Box2dFromDebianSource.cmake) and makes the same island at the first use. The
// island holds the same bodies and contacts in the same order either way, so the step's
// results are the same. Included only by that copy of Box2D's b2_world.cpp, after Box2D's own
// private headers; C++11, as Box2D's sources are.

#include <new>

#include "box2d/b2_common.h"
#include "dynamics/b2_island.h"

namespace kl {

class LazyTOIIsland {
public:
    LazyTOIIsland(b2StackAllocator* stack, b2ContactListener* listener)
        : m_Stack(stack), m_Listener(listener) {}
    ~LazyTOIIsland() {
        if (m_Island) m_Island->~b2Island();
    }
    LazyTOIIsland(const LazyTOIIsland&) = delete;
    LazyTOIIsland& operator=(const LazyTOIIsland&) = delete;

    b2Island* operator->() {
        // The capacities SolveTOI gives its island.
        if (!m_Island)
            m_Island = new (m_Store)
                b2Island(2 * b2_maxTOIContacts, b2_maxTOIContacts, 0, m_Stack, m_Listener);
        return m_Island;
    }

private:
    b2StackAllocator* m_Stack;
    b2ContactListener* m_Listener;
    b2Island* m_Island = nullptr;
    alignas(b2Island) unsigned char m_Store[sizeof(b2Island)];
};

}  // namespace kl
