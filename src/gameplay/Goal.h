#pragma once

#include <cstdint>

#include "platform/core/Component.h"

namespace Brivo::Kickline::Gameplay {

/// A goal's trigger area: a ball entering it scores into goal `m_GoalNumber`.
class Goal : public kl::Component {
public:
    /// 0: the left goal (side 1 defends it), 1: the right goal.
    std::int32_t m_GoalNumber = 0;

    void OnTriggerEnter(kl::Object& other) override;
};

}  // namespace Brivo::Kickline::Gameplay
