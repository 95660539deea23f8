#include "gameplay/Shadow.h"

#include "platform/core/Object.h"

namespace Brivo::Kickline::Gameplay {

void Shadow::Start() {
    kl::Object& self = GetObject();
    m_Owner = self.Parent();
    if (!m_Owner) return;
    m_OwnerAlive = m_Owner->AddComponent<OwnerLink>().alive;
    self.SetParent(nullptr, true);
}

void Shadow::LateUpdate() {
    if (!m_Owner) return;
    if (m_OwnerAlive.expired()) {
        // The owner was destroyed; the shadow would otherwise stay behind on its own.
        m_Owner = nullptr;
        GetObject().Destroy();
        return;
    }
    const kl::Vec3 owner = m_Owner->Position();
    GetObject().SetPosition({owner.x, 0.0f, owner.z});
}

}  // namespace Brivo::Kickline::Gameplay
