/*
 * Forwards a component's calls to its object and that object's scene, so GetScene, Ctx and the
 * routine calls need an attached component, while IsActive simply answers false without one.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace kl {

Scene& Component::GetScene() const {
    return m_Object->GetScene();
}

Context& Component::Ctx() const {
    return m_Object->Ctx();
}

bool Component::IsActive() const {
    return m_Object && !m_Object->IsDestroyed() && m_Object->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    GetScene().Routines().StopAll(*this);
}

}  // namespace kl
