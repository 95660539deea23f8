#pragma once

#include "platform/core/Component.h"
#include "platform/core/Current.h"

/// The menus' banner holder: when it starts it hides the advertising service's standard
/// banner. No banner is ever shown, and it requests nothing.
class AdServiceControl : public kl::Component {
public:
    /// The most recently created one.
    static inline kl::Current<AdServiceControl> MainAdServiceControl;

    void OnCreated() override;
    void Start() override;

private:
    kl::Current<AdServiceControl>::Token m_Published;
};
