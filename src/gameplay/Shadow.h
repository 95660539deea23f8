#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace kl {
class Object;
}

namespace Brivo::Kickline::Gameplay {

/// Keeps its object on the ground line under its owner (the object it was a child of when it
/// started), whatever the owner's height; it does not turn or scale with it.
class Shadow : public kl::Component {
public:
    static constexpr bool kDisplayOnly = true;
    kl::Object* m_Owner = nullptr;

    void Start() override;
    void LateUpdate() override;

private:
    /// Put on the owner; its end tells the detached shadow that the owner is gone.
    class OwnerLink : public kl::Component {
    public:
        std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    };

    std::weak_ptr<const bool> m_OwnerAlive;
};

}  // namespace Brivo::Kickline::Gameplay
