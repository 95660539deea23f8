#pragma once

#include "platform/core/Component.h"

/// The same as `InvisibleAtStart`, kept as its own component under this name.
class InvisibaleAtStart : public kl::Component {
public:
    void Start() override;
};
