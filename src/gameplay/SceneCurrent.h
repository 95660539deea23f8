#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/core/Scene.h"

namespace Brivo::Kickline::Gameplay {

/// Resolves a class-level current-instance reference (`Ball::m_Main`, ...) against one scene.
/// Those references are never cleared, so after a scene change they may still hold a freed
/// component: the pointer is only compared with the scene's own instances, never followed, and
/// the scene's first instance stands in when it is not one of them.
template <class T>
class SceneCurrent {
public:
    T* Get(const kl::Scene& scene, T* current) {
        // A missing instance is looked for again once the scene has changed: a freed address
        // may come back as a new instance without the reference changing.
        const bool retry = !m_Value && scene.ObjectCount() != m_ObjectCount;
        if (!m_Resolved || current != m_Seen || retry) {
            m_Seen = current;
            m_Resolved = true;
            m_ObjectCount = scene.ObjectCount();
            const auto own = scene.FindComponents<T>();
            if (std::find(own.begin(), own.end(), current) != own.end())
                m_Value = current;
            else
                m_Value = own.empty() ? nullptr : own.front();
        }
        return m_Value;
    }

private:
    T* m_Seen = nullptr;
    T* m_Value = nullptr;
    std::size_t m_ObjectCount = 0;
    bool m_Resolved = false;
};

}  // namespace Brivo::Kickline::Gameplay
