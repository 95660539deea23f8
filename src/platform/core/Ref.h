#pragma once

#include <cstdint>

#include "platform/core/Scene.h"

namespace kl {

/// A generational handle to a component: its slot in the scene and the generation the slot had
/// when the component was registered. It resolves to null once the component is destroyed,
/// when the slot is reused by another component, or against another scene (generations are
/// unique across the scenes of one engine). Keep one instead of a raw address for anything
/// held across frames or across a routine's suspension.
template <class T>
class Ref {
public:
    Ref() = default;
    /// Null for null; otherwise the component's current handle.
    explicit Ref(const T* component) {
        if (component) m_Id = component->Handle();
    }

    /// The component, or null when it is gone.
    T* Get(const Scene& scene) const { return static_cast<T*>(scene.Resolve(m_Id)); }
    bool IsNull() const { return m_Id.generation == 0; }
    void Reset() { m_Id = {}; }
    bool operator==(const Ref&) const = default;

private:
    ComponentId m_Id;
};

}  // namespace kl
